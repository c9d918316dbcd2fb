// SPDX-License-Identifier: MIT
// What the program tells a session manager that saves the desktop.
#pragma once

namespace desktop {

// The game keeps nothing between runs, so a session manager that saves the desktop need not
// start it again; should it do so all the same, it starts the program without arguments.
// Called once the toolkit's application object exists.
void askNotToBeRestarted();

} // namespace desktop
