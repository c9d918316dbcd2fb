// SPDX-License-Identifier: MIT
// The way in for the screen reader's view of the controls, which know nothing of it: each
// program that is to be heard joins it by name, as its application has started.
#pragma once

namespace ui {

class Application;

// From now on a screen reader sees the game's windows and controls: Qt's accessibility
// factory for the game's widgets (after Qt's own for its widgets, so that it is asked
// first), the labels' changes, and what the toolkit does beyond them. Called once for each
// application, before any window is made (both programs' main, and the tests' game).
void joinScreenReader(Application& application);

} // namespace ui
