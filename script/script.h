// SPDX-License-Identifier: MIT
// The script language: each line read into a command, checked as far as it can be without
// the game, and carried out against the real game window.
#pragma once

#include "core/key_codes.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {
class GameWindow;
}
namespace ui {
class Application;
}
namespace sound {
class SoundTape;
}

namespace script {

class ScriptSource;

// A line that could not be understood or names something that does not exist.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A command's row of the one table of commands (script.cpp): its word, what reads the rest
// of its line and what carries it out.
struct CommandDefinition;

// One line of a script, read: its command and the words it takes.
struct Command {
    const CommandDefinition* definition = nullptr; // none: an empty line or a comment
    std::string name;    // the window or WINDOW.CONTROL; the caption of `menu`
    std::string text;    // the text of `type` and `text`; the path of `shot` and `sound`;
                         // "on" or "off" for `fullscreen`
    core::KeyEvent key;  // `key`
    std::int64_t ms = 0; // `wait`

    // Whether it is the command of that word (`wait`, `dump` ...); a word that no command
    // has is a fault of the caller, std::logic_error.
    bool is(std::string_view word) const;
};

// Reads one line (without its newline). Throws ScriptError for a line that cannot be
// understood or names a window or control that does not exist; whether a window is built,
// or a menu item reads a caption, is the game's to say when the command is carried out.
Command readCommand(std::string_view line);

// The `text` line that puts `text` into the text box `control` (WINDOW.CONTROL): the text as
// it stands where the line keeps it, in quotes where blanks at either end or a double quote
// at its start would be lost or misread. No line holds a line break.
std::string textLine(std::string_view control, std::string_view text);

class Runner {
  public:
    // Whether the runner keeps a tape of the cues for `sound`. A recording takes no
    // `sound`, and the tape of a long one would hold every cue it ever played.
    enum class Tape { Kept, None };

    Runner(ui::Application& application, game::GameWindow& game, std::ostream& out,
           Tape tape = Tape::Kept);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Runs every line; returns the exit status (0, or 2 after one line on `errors`, "WHO
    // line N: WHAT"). Stops early, leaving the report to the caller, once `out` has failed.
    int run(ScriptSource& script, std::ostream& errors, std::string_view who = "drovana-script:");

    // Carries out one command at the current game time; `wait` moves the virtual clock.
    // Returns false once the program has ended; throws ScriptError when the game has
    // nothing the command names.
    bool carryOut(const Command& command);

    // The row of the commands' table of that word; null for a word no command has.
    static const CommandDefinition* definitionOf(std::string_view word);

  private:
    void runEveryLine(ScriptSource& script);
    void report(std::ostream& errors, std::string_view who, std::uint64_t line,
                const std::string& what);
    void key(const Command& command);
    void menu(const Command& command);
    void wait(const Command& command);
    void click(const Command& command);
    void type(const Command& command);
    void text(const Command& command);
    void close(const Command& command);
    void fullScreen(const Command& command);
    void dump(const Command&);
    void shot(const Command& command);
    void sound(const Command& command);

    ui::Application& application_;
    game::GameWindow& game_;
    std::ostream& out_;
    // The cues the game played, from the moment the runner was made: what `sound` writes;
    // null with Tape::None.
    std::unique_ptr<sound::SoundTape> tape_;
};

} // namespace script
