// SPDX-License-Identifier: MIT
#include "desktop/trusted_file.h"

#include "desktop/language.h"
#include "desktop/message_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

// Owned by the superuser or by this user, and writable by neither its group nor others; a
// folder that others may write is as good when it is sticky (as /tmp is), since then no one
// else can remove or rename what is in it: what others put there is theirs, and refused.
bool onlyOursToChange(const struct stat& status) {
    const bool owner = status.st_uid == 0 || status.st_uid == geteuid();
    const bool sticky = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0;
    return owner && (sticky || (status.st_mode & (S_IWGRP | S_IWOTH)) == 0);
}

// Why the part of the path at `part` fails, or empty: a link that appeared since the path
// was resolved counts as a change by someone else.
std::string refusalAt(const std::string& part, bool last) {
    struct stat status {};
    if (lstat(part.c_str(), &status) != 0) {
        return shownInMessage(part) + ": " + std::strerror(errno);
    }
    if (last ? !S_ISREG(status.st_mode) : !S_ISDIR(status.st_mode)) {
        return last ? filledIn(translated("drovana", "%1 is not a regular file"),
                               {shownInMessage(part)})
                    : filledIn(translated("drovana", "%1 is not a folder"), {shownInMessage(part)});
    }
    if (!onlyOursToChange(status)) {
        return filledIn(translated("drovana", "%1 may be changed by another user"),
                        {shownInMessage(part)});
    }
    return {};
}

} // namespace

std::string trustedFile(const std::string& path, std::string& why) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) {
        why = shownInMessage(path) + ": " + std::strerror(errno);
        return {};
    }
    const std::string real = resolved;
    // Every folder from the root down, then the file itself.
    why = refusalAt("/", false);
    for (std::size_t slash = real.find('/', 1); why.empty() && slash != std::string::npos;
         slash = real.find('/', slash + 1)) {
        why = refusalAt(real.substr(0, slash), false);
    }
    if (why.empty()) {
        why = refusalAt(real, true);
    }
    if (!why.empty()) {
        return {};
    }
    return real;
}

} // namespace desktop
