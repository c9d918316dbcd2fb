// SPDX-License-Identifier: MIT
// A real game recorded on a private X server under openbox, played by xdotool with seeded
// random input: bursts of arrows and the space bar, menu choices by mouse and by keyboard,
// the side windows opened, typed into (Backspace too), pressed and closed; then ended one
// way or another. The script tool's replay of the recording must print the state block the
// recording ends with, exactly; a killed recording must be a script the tool runs.
//
//     recorded_game SEED ENDING LOAD REPLAY PROGRAM TOOL
//
// ENDING is exit, ctrl_q, close_box, sigterm or kill; LOAD 1 puts busy processes on the
// game's processor; REPLAY 1 also watches the recording with PROGRAM --replay and checks
// that its last frame is the tool's shot of the game window at the recording's end.
// Qt's headers before Xlib's, whose macros (Status, CursorShape) they would meet.
#include <QImage>

#include "harness/x_session.h"
#include "x_screen.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using harness::pauseMs;
using harness::pollUntil;

// Bounds for what should come, so a broken program fails instead of hanging the test.
constexpr int AppearMs = 60'000;
constexpr int ReactMs = 20'000;
// Long enough for a side window to go on a loaded machine, short beside ReactMs.
constexpr int ShortReactMs = 5'000;
constexpr int ToolMs = 60'000;
constexpr int Inputs = 90; // of the player's, in each game

constexpr int FieldSide = 457; // pixels
// The middles of the difficulty window's "Ok" and of its text box, in pixels.
constexpr int OkLeft = 144, OkTop = 204, BoxLeft = 144, BoxTop = 137;
constexpr int FileItems = 6, ExitItem = 5;
// The ship's keys, and the player's own two (the sound cues' switch, the state of play said).
const char* const ShipKeys[] = {"Left", "Right", "Up", "Down", "space", "s", "h"};

class Failed : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& what) {
    if (!condition) {
        throw Failed(what);
    }
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The processor this test may run on first: the game and the busy processes share it.
int firstProcessor() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                return cpu;
            }
        }
    }
    return 0;
}

// A folder of the test's own, gone with it however the test ends.
struct TemporaryFolder {
    TemporaryFolder() {
        char name[] = "/tmp/drovana-recording-XXXXXX";
        path = mkdtemp(name) ? name : "";
        require(!path.empty(), "no temporary folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    std::string path;
};

class RecordedGame {
  public:
    RecordedGame(unsigned seed, bool load, std::string program, std::string tool)
        : random_(seed), program_(std::move(program)), tool_(std::move(tool)), session_(true) {
        require(session_.ok(), session_.error());
        display_ = session_.display();
        std::vector<std::string> argv{program_, "--record", recording()};
        if (load) {
            const std::string cpu = std::to_string(firstProcessor());
            argv.insert(argv.begin(), {"taskset", "-c", cpu});
            for (int i = 0; i < 2; ++i) {
                session_.start({"taskset", "-c", cpu, "sh", "-c", "while :; do :; done"}, {},
                               busyLog_);
            }
        }
        game_ = &session_.start(argv, {}, output_);
        require(game_->started(), "cannot start " + program_);
        window_ = waitForWindow("Drovana");
        require(measureMenuBar(), "the game window's menu bar was not found");
        // The titles are drawn when the menu bar is, which may come after the field.
        const bool titled =
            pollUntil(AppearMs, [&] { return (titles_ = menuTitles()).size() == 3; });
        require(titled, "the menu bar does not show three titles but " +
                            std::to_string(titles_.size()) + ", " + std::to_string(menuBar_) +
                            " pixels high");
    }

    std::string recording() const { return folder_ + "/game.txt"; }
    const std::string& folder() const { return folder_; }

    // A few dozen inputs of the player's, drawn from the seed.
    void play() {
        focusGame();
        for (int done = 0; done < Inputs;) {
            const int pick = draw(100);
            if (pick < 50) {
                done += keyBurst();
            } else if (pick < 62) {
                chooseByMouse(0, FileItems, draw(ExitItem)); // anything but Exit
                ++done;
            } else if (pick < 70) {
                chooseFileItemByKeyboard(draw(ExitItem), draw(3));
                ++done;
            } else if (pick < 78) {
                done += difficultyWindow();
            } else if (pick < 84) {
                done += aboutWindow();
            } else if (pick < 88) {
                done += introductionWindow();
            } else if (pick < 90) {
                chooseByMouse(1, 2, 1); // "Empty"
                ++done;
            } else {
                pauseMs(50 + draw(250)); // the game goes on alone
            }
        }
    }

    void end(const std::string& how) {
        focusGame();
        if (how == "exit") {
            chooseByMouse(0, FileItems, ExitItem);
        } else if (how == "ctrl_q") {
            xdotool({"key", "ctrl+q"});
        } else if (how == "close_box") {
            pressCloseBox(display_, window_);
        } else if (how == "sigterm") {
            game_->signal(SIGTERM);
        } else {
            game_->signal(SIGKILL);
        }
        const std::optional<int> status = game_->waitForExit(ReactMs);
        require(status.has_value(), "the game did not end on " + how);
        if (how == "kill") {
            return;
        }
        require(WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
                "the game did not end with status 0 on " + how + "; it said:\n" + output_.text());
    }

    // What the script tool prints for a script, with its exit status.
    std::pair<int, std::string> runTool(const std::string& script) {
        const harness::Log log;
        std::vector<std::string> environment = harness::environmentWith({"DISPLAY"});
        const bool ok = harness::run({tool_, script}, environment, log, ToolMs);
        return {ok ? 0 : 1, log.text()};
    }

    // Watches the recording in the window: the player's keys and clicks change nothing, and
    // it ends on the frame the tool's shot gives; then Ctrl+Q or the close box ends it.
    void watch(bool endByCtrlQ) {
        const std::string lines = readFile(recording());
        const std::string upToDump = lines.substr(0, lines.find("\ndump\n") + 6);
        const std::string shotScript = folder_ + "/shot.script";
        std::ofstream(shotScript) << upToDump << "shot frmMain " << folder_ << "/end.png\n";
        require(runTool(shotScript).first == 0, "the tool could not take the last shot");
        QImage expected(QString::fromStdString(folder_ + "/end.png"));
        require(!expected.isNull(), "the tool's shot cannot be read");
        expected = expected.convertToFormat(QImage::Format_RGB32);

        const harness::Log watched;
        harness::Process& replay = session_.start({program_, "--replay", recording()}, {}, watched);
        const Window window = waitForWindow("Drovana", &replay, &watched);
        require(giveFocus(display_, window), "the replay's window did not take the focus");
        xdotool({"key", "--delay", "10", "Left", "Left", "space", "Up"});
        click(display_, titles_.at(0), geometry(display_, window).y + menuBar_ / 2);
        // The recording's end comes at its own game time: the dump shows it has come.
        const bool ended = pollUntil(
            AppearMs, [&] { return watched.text().find(stateBlock()) != std::string::npos; });
        require(ended,
                "the replay did not print the recorded state block; it said:\n" + watched.text());
        Pixels frame;
        const bool same = pollUntil(ReactMs, [&] {
            frame = capture(display_, clientArea(window, expected.width(), expected.height()));
            return sameAs(frame, expected);
        });
        require(same, "the replay's last frame is not the tool's shot at the end");
        require(!findPopup(display_), "a click of the player's opened a menu of the replay");
        if (endByCtrlQ) {
            require(giveFocus(display_, window), "the replay's window did not take the focus");
            xdotool({"key", "ctrl+q"});
        } else {
            pressCloseBox(display_, window);
        }
        const std::optional<int> status = replay.waitForExit(ReactMs);
        require(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
                std::string("the replay did not end on ") +
                    (endByCtrlQ ? "Ctrl+Q" : "its close box"));
    }

    // The state block that the recording's comment lines after its dump hold, as the tool
    // prints it.
    std::string stateBlock() const {
        const std::string text = readFile(recording());
        std::istringstream lines(text.substr(text.rfind("\ndump\n") + 1));
        std::string line, block;
        while (std::getline(lines, line)) {
            if (line.rfind("# ", 0) == 0) {
                block += line.substr(2) + '\n';
            }
        }
        return block + '\n';
    }

  private:
    int draw(int bound) { return int(random_() % unsigned(bound)); }

    void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        require(harness::run(arguments, session_.environment(), toolLog_, ReactMs),
                "xdotool failed: " + toolLog_.text());
    }

    // The window of that title, once shown; `program` must not end before, and its output
    // is told if the window does not come.
    Window waitForWindow(const char* title, harness::Process* program = nullptr,
                         const harness::Log* log = nullptr) {
        program = program ? program : game_;
        log = log ? log : &output_;
        std::optional<Window> found;
        const bool shown = pollUntil(AppearMs, [&] {
            return (found = findTopLevel(display_, title)).has_value() || !program->running();
        });
        require(shown && found, std::string("no window \"") + title +
                                    "\" appeared; the program said:\n" + log->text());
        return *found;
    }

    // Where the window stands once the window manager has placed it: a click lands where
    // it is meant to.
    Rect settledGeometry(Window window) {
        Rect last = geometry(display_, window);
        Rect now = last;
        pollUntil(ReactMs, [&] {
            pauseMs(50);
            last = std::exchange(now, geometry(display_, window));
            return now == last;
        });
        return now;
    }

    void focusGame() { require(giveFocus(display_, window_), "the game did not take the focus"); }

    // The client area begins with the field's black top border, below a menu bar drawn in
    // its colours (a window not drawn yet is black all over).
    bool measureMenuBar() {
        return pollUntil(AppearMs, [&] {
            const Rect frame = geometry(display_, window_);
            const Pixels pixels = capture(display_, frame);
            if (frame.height < FieldSide || pixels.at(frame.width - 1, 5) == 0) {
                return false;
            }
            for (int y = 10; y < frame.height; ++y) {
                bool black = true;
                for (int x = 0; x < FieldSide && black; ++x) {
                    black = pixels.at(x, y) == 0;
                }
                if (black) {
                    menuBar_ = y;
                    return true;
                }
            }
            return false;
        });
    }

    // The middles of the menu bar's titles, from the columns where their letters are drawn.
    std::vector<int> menuTitles() {
        const Rect frame = geometry(display_, window_);
        const Pixels bar = capture(display_, {frame.x, frame.y, frame.width, menuBar_});
        const std::uint32_t plain = bar.at(frame.width - 1, menuBar_ / 2);
        std::vector<int> middles;
        int start = -1, last = -100;
        for (int x = 0; x < frame.width; ++x) {
            bool inked = false;
            // The bar's edges above and below the titles are left out.
            for (int y = 2; y < menuBar_ - 2 && !inked; ++y) {
                inked = bar.at(x, y) != plain;
            }
            if (!inked) {
                continue;
            }
            if (x - last > 8) { // a new word
                if (start >= 0) {
                    middles.push_back(frame.x + (start + last) / 2);
                }
                start = x;
            }
            last = x;
        }
        if (start >= 0) {
            middles.push_back(frame.x + (start + last) / 2);
        }
        return middles;
    }

    Window openMenu(std::size_t title) {
        click(display_, titles_.at(title), geometry(display_, window_).y + menuBar_ / 2);
        std::optional<Window> menu;
        require(pollUntil(ReactMs, [&] { return (menu = findPopup(display_)).has_value(); }),
                "a menu did not open");
        return *menu;
    }

    void chooseByMouse(std::size_t title, int items, int item) {
        const Rect box = geometry(display_, openMenu(title));
        click(display_, box.x + box.width / 3, box.y + (2 * item + 1) * box.height / (2 * items));
        require(pollUntil(ReactMs, [&] { return !findPopup(display_); }),
                "a menu did not close on a click on its item");
    }

    // The File list dropped down by a click, by F10 or by Alt alone (both highlight its
    // first item), the item chosen with Down and Enter.
    void chooseFileItemByKeyboard(int item, int opening) {
        std::vector<std::string> keys{"key", "--delay", "20"};
        if (opening == 0) {
            openMenu(0);
            keys.push_back("Down");
        } else {
            xdotool({"key", opening == 1 ? "F10" : "Alt_L"});
            require(pollUntil(ReactMs, [&] { return findPopup(display_).has_value(); }),
                    "the File list did not drop down from the keyboard");
        }
        for (int i = 0; i < item; ++i) {
            keys.push_back("Down");
        }
        keys.push_back("Return");
        xdotool(keys);
        require(pollUntil(ReactMs, [&] { return !findPopup(display_); }),
                "the File menu did not close on Enter");
    }

    int keyBurst() {
        std::vector<std::string> keys{"key", "--delay", std::to_string(draw(30))};
        const int count = 1 + draw(8);
        for (int i = 0; i < count; ++i) {
            keys.push_back(ShipKeys[draw(int(std::size(ShipKeys)))]);
        }
        xdotool(keys);
        return count;
    }

    // Opened from its menu, typed into, then "Ok" (by mouse or keyboard) or the close box.
    // The window shows with the focus where it last was: a click in the box puts it there.
    int difficultyWindow() {
        chooseByMouse(1, 2, 0);
        const Window speed = waitForWindow("Difficulty Level");
        require(giveFocus(display_, speed), "the difficulty window did not take the focus");
        const Rect window = settledGeometry(speed);
        click(display_, window.x + BoxLeft, window.y + BoxTop);
        int inputs = 1;
        for (int typed = draw(4); typed > 0; --typed, ++inputs) {
            const char* keys[] = {"3", "1", "5", "a", "BackSpace", "BackSpace"};
            xdotool({"key", keys[draw(6)]});
        }
        const int how = draw(3);
        if (how == 0) {
            click(display_, window.x + OkLeft, window.y + OkTop);
        } else if (how == 1) {
            xdotool({"key", "--delay", "20", "Tab", "space"});
        } else {
            pressCloseBox(display_, speed);
        }
        putAway(speed, "Difficulty Level",
                how == 0   ? "a click on Ok"
                : how == 1 ? "Tab, Space"
                           : "its close box");
        focusGame();
        return inputs + 1;
    }

    // Waits for a side window to go after what put it away. On a loaded machine a click or a
    // key may reach the window before it takes input, or land on another control: the input
    // is recorded all the same, so the replay still has to match, and the close box then
    // puts the window away for the game to go on.
    void putAway(Window window, const char* title, const char* how) {
        const auto gone = [&] { return !findTopLevel(display_, title); };
        if (pollUntil(ShortReactMs, gone)) {
            return;
        }
        pressCloseBox(display_, window);
        require(pollUntil(ReactMs, gone), std::string("the window \"") + title +
                                              "\" did not go away after " + how +
                                              " nor after its close box");
    }

    int aboutWindow() {
        chooseByMouse(2, 2, 1);
        const Window about = waitForWindow("Form1");
        require(giveFocus(display_, about), "the about window did not take the focus");
        if (draw(2) == 0) {
            xdotool({"key", "space"}); // its Ok holds the focus
        } else {
            pressCloseBox(display_, about);
        }
        putAway(about, "Form1", "its Ok or its close box");
        focusGame();
        return 2;
    }

    int introductionWindow() {
        chooseByMouse(2, 2, 0);
        const Window intro = waitForWindow("Introduction");
        pauseMs(draw(900));
        pressCloseBox(display_, intro);
        focusGame();
        return 2;
    }

    Rect clientArea(Window window, int width, int height) const {
        const Rect frame = geometry(display_, window);
        return {frame.x, frame.y + menuBar_, width, height};
    }

    static bool sameAs(const Pixels& frame, const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) != frame.at(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    std::mt19937 random_;
    std::string program_, tool_;
    harness::Log output_, busyLog_, toolLog_;
    harness::XSession session_;
    const TemporaryFolder temporary_;
    const std::string& folder_ = temporary_.path;
    Display* display_ = nullptr;
    harness::Process* game_ = nullptr;
    Window window_ = 0;
    int menuBar_ = 0;
    std::vector<int> titles_;
};

void check(unsigned seed, const std::string& ending, bool load, bool replay,
           const std::string& program, const std::string& tool) {
    RecordedGame game(seed, load, program, tool);
    try {
        game.play();
        game.end(ending);
    } catch (const Failed& failure) {
        throw Failed(std::string(failure.what()) + "\nThe recording so far:\n" +
                     readFile(game.recording()));
    }
    const auto [status, printed] = game.runTool(game.recording());
    require(status == 0, "the script tool refused the recording:\n" + printed);
    if (ending == "kill") {
        require(printed.empty(), "a recording killed before its end printed:\n" + printed);
        return;
    }
    const std::string expected = game.stateBlock() + "exit\n";
    require(printed == expected,
            "the tool's replay printed\n" + printed + "where the recording holds\n" + expected);
    if (replay) {
        game.watch(ending == "exit");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: recorded_game SEED ENDING LOAD REPLAY PROGRAM TOOL\n";
        return 2;
    }
    const unsigned seed = unsigned(std::strtoul(argv[1], nullptr, 10));
    try {
        check(seed, argv[2], std::string(argv[3]) == "1", std::string(argv[4]) == "1", argv[5],
              argv[6]);
    } catch (const std::exception& failure) {
        std::cerr << "recorded_game (seed " << seed << ", " << argv[2] << "): " << failure.what()
                  << '\n';
        return 1;
    }
    return 0;
}
