// SPDX-License-Identifier: MIT
// The toolkit joins the desktop's accessibility bus whenever one runs, from the start or from
// when it appears, as the desktop's other toolkits do, instead of only when a screen reader's
// setting was on as the toolkit started: a screen reader started after the game, or started
// again during it, finds the game there and speaks it.
#pragma once

namespace ui::detail {

// Before the toolkit starts.
void joinAccessibilityBusWheneverItRuns();

} // namespace ui::detail
