// SPDX-License-Identifier: MIT
#include "desktop/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {

namespace {

bool isClosed(int fd) {
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

// The lowest free descriptor is the one filled, so the three are filled in order. Where even
// /dev/null cannot be opened the descriptor stays closed, as it was.
void fillWithNull(int fd) {
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
        dup2(opened, fd);
        close(opened);
    }
}

} // namespace

ClosedStreams fillClosedStandardStreams() {
    ClosedStreams closed{isClosed(0), isClosed(1), isClosed(2)};
    const bool closedNow[] = {closed.input, closed.output, closed.error};
    for (int fd = 0; fd < 3; ++fd) {
        if (closedNow[fd]) {
            fillWithNull(fd);
        }
    }
    return closed;
}

} // namespace desktop
