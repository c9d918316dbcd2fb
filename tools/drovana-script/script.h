// SPDX-License-Identifier: MIT
// Runs a script's commands against the real game window on the virtual clock.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace game {
class GameWindow;
}
namespace ui {
class Application;
}

namespace script {

// A line that could not be understood or names something that does not exist.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Runner {
  public:
    Runner(ui::Application& application, game::GameWindow& game, std::ostream& out);

    // Runs every line; returns the exit status (0, or 2 after an error on stderr).
    int run(std::istream& script, std::ostream& errors);

  private:
    // Runs one line; returns false once the program has ended.
    bool runLine(const std::string& line);
    void key(const std::string& argument);
    void menu(const std::string& caption);
    void wait(const std::string& argument);
    void click(const std::string& argument);
    void type(const std::string& argument);
    void close(const std::string& argument);
    void shot(const std::string& argument);

    ui::Application& application_;
    game::GameWindow& game_;
    std::ostream& out_;
};

} // namespace script
