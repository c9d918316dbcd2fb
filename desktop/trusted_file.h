// SPDX-License-Identifier: MIT
// Whether code at a path may be loaded: only where no other user can have put it. The file
// and every folder above it must belong to the superuser or to this user, and no one else
// may write to them, or, for a folder, rename what is in it: a shared folder such as /tmp
// does (its sticky bit keeps others off what is ours), what another user made in it does not.
#pragma once

#include <string>

namespace desktop {

// The path with its links resolved, when the file there is a regular file that only the
// superuser or this user could have put there; empty, with the reason in `why` (the file is
// missing, or which folder or file others may change), otherwise.
std::string trustedFile(const std::string& path, std::string& why);

} // namespace desktop
