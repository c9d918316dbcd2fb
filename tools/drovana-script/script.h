// SPDX-License-Identifier: MIT
// Runs a script's commands against the real game window on the virtual clock.
#pragma once

#include <cstdint>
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

namespace script {

class ScriptSource;

// A line that could not be understood or names something that does not exist.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Runner {
  public:
    Runner(ui::Application& application, game::GameWindow& game, std::ostream& out);

    // Runs every line; returns the exit status (0, or 2 after an error on `errors`). Stops
    // early, leaving the report to the caller, once `out` has failed.
    int run(ScriptSource& script, std::ostream& errors);

  private:
    void report(std::ostream& errors, std::uint64_t line, const std::string& what);
    // Runs one line; returns false once the program has ended.
    bool runLine(std::string_view line);
    void key(std::string_view argument);
    void menu(std::string_view caption);
    void wait(std::string_view argument);
    void click(std::string_view argument);
    void type(std::string_view argument);
    void close(std::string_view argument);
    void dump(std::string_view argument);
    void shot(std::string_view argument);

    ui::Application& application_;
    game::GameWindow& game_;
    std::ostream& out_;
};

} // namespace script
