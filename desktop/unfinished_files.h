// SPDX-License-Identifier: MIT
// The files a writer has made under a name of its own beside the file it writes (where the
// file system has no unnamed files) and not yet placed: an end that skips the program's
// order (a termination signal the program cannot act on, no display) removes them, so that
// no such file is left behind by an end that can be caught.
#pragma once

#include <string>

namespace desktop {

// Notes the file `name` in the open folder `folder`; the number to forget it by, or -1 when
// there is no room to note it (the file is then removed only by its writer).
int noteUnfinished(int folder, const std::string& name);

// The file at `slot` (from noteUnfinished, or -1) was placed or removed by its writer.
void forgetUnfinished(int slot);

// Removes every file noted and not forgotten. Safe in a signal handler.
void removeUnfinishedFiles();

} // namespace desktop
