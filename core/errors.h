// SPDX-License-Identifier: MIT
// Errors that a handler raises and does not handle. Every event handler of the game runs
// inside guardedCall: an error ends that handler where it arose and is reported once,
// in an orderly way, while the program goes on.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// An error of the game's rules, such as "Overflow".
class RuntimeError : public std::runtime_error {
  public:
    // `name` is the error as a script's output and standard error show it; `plainWords`, what
    // the player reads of it, where the rule that raises it has words of its own.
    explicit RuntimeError(const std::string& name, std::string plainWords = {})
        : std::runtime_error(name), plainWords_(std::move(plainWords)) {}
    const std::string& plainWords() const { return plainWords_; }

  private:
    std::string plainWords_;
};

// Told an error's name and what the player reads of it: its plain words, or its name again
// where the rule gave none.
using ErrorReporter = std::function<void(const std::string& name, const std::string& plainWords)>;

// The game's name as it is typed, which begins each of its messages.
inline constexpr std::string_view ProgramName = "drovana";

// The program whose messages these are, from now on: the game's unless a program names
// itself at the start of its main (the script tool, "drovana-script").
void nameProgram(std::string_view name);

// The one form of every message of both programs: "drovana: WHAT", the program's name once.
// A name or an argument inside WHAT is shown escaped by desktop/message_text.h, where the
// toolkit's Unicode tables are at hand.
std::string programMessage(std::string_view what);

// Writes programMessage(message) on standard error as one line. The reporter before the
// application sets its own, and after.
void reportOnStandardError(const std::string& message);

// Sets who reports errors: a message box in the program (the plain words), a line of output in
// the script tool (the name).
void setErrorReporter(ErrorReporter reporter);

// Runs a handler; an error it raises is reported, not passed on.
void guardedCall(const std::function<void()>& handler);

} // namespace core
