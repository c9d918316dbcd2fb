// SPDX-License-Identifier: MIT
// A sound plugin planted where the game must not load one from: should the game load it, its
// constructor leaves a line in the file that DROVANA_PLANTED_TRACE names.
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void leaveTrace() {
    const char* path = std::getenv("DROVANA_PLANTED_TRACE");
    const int fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = write(fd, "the planted plugin ran\n", 23);
        close(fd);
    }
}

} // namespace
