// SPDX-License-Identifier: MIT
// Standard input, output and error as the program was started with them. A starter may
// close any of them (`<&-`, `>&-`); the next file the program opens would then take that
// number, and the toolkit's connections and files would receive what is meant for the
// terminal, or be read as the script.
#pragma once

namespace desktop {

struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null in place of each of descriptors 0, 1 and 2 that is closed, so that
// nothing the program opens later lands there; says which were closed. Call it first
// thing, before any file is opened.
ClosedStreams fillClosedStandardStreams();

} // namespace desktop
