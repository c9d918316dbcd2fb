// SPDX-License-Identifier: MIT
// Errors that a handler raises and does not handle. Every event handler of the game runs
// inside guardedCall: an error ends that handler where it arose and is reported once,
// in an orderly way, while the program goes on.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace core {

// An error of the game's rules, such as "Overflow".
class RuntimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using ErrorReporter = std::function<void(const std::string& message)>;

// The one form of a message on standard error: "drovana: MESSAGE", the program's name as
// it is typed. The reporter before the application sets its own, and after.
void reportOnStandardError(const std::string& message);

// Sets who reports errors: a message box in the program, a line of output in the script tool.
void setErrorReporter(ErrorReporter reporter);

// Runs a handler; an error it raises is reported, not passed on.
void guardedCall(const std::function<void()>& handler);

} // namespace core
