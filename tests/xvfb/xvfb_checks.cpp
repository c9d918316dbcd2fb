// SPDX-License-Identifier: MIT
// The real program on a private X server, without a window manager unless a check asks
// for openbox, driven by real key presses, clicks and window-manager messages, and judged
// by the pixels on the screen.
//
//     xvfb_checks CHECK PROGRAM [SCALE]
//
// runs one check against PROGRAM (at QT_SCALE_FACTOR=SCALE if given) and exits with 0 when
// it holds, 1 when it does not.
#include "harness/x_session.h"
#include "x_screen.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using harness::pauseMs;
using harness::pollUntil;

// Bounds for waiting on something that should come, so a broken program fails the check
// instead of hanging it; none of them measures how fast the program is.
constexpr int AppearMs = 60'000;
constexpr int ReactMs = 20'000;

// The game window's client area and field in logical pixels (15 twips per pixel).
constexpr int ClientWidth = 534, ClientHeight = 458, FieldSide = 457;
constexpr int BombWidth = 29, BombHeight = 54;
constexpr int ShipLeft = 200, ShipTop = 200, ShipWidth = 68, ShipHeight = 60;
// The first bomb's Left, 2086.7349 twips, from the generator's first draw after seeding.
constexpr int FirstBombLeft = 139;
// Items of the File menu, from the top.
constexpr int FileItems = 6, OneBombItem = 1, PauseItem = 4;

class CheckFailed : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& what) {
    if (!condition) {
        throw CheckFailed(what);
    }
}

std::string describe(const std::optional<Rect>& area) {
    if (!area) {
        return "nothing";
    }
    std::ostringstream text;
    text << area->width << " x " << area->height << " at " << area->x << ", " << area->y;
    return text.str();
}

// SIGTERM, SIGINT and SIGHUP blocked in this thread while it exists, if asked: a program
// started meanwhile inherits the mask.
class MaskedTerminationSignals {
  public:
    explicit MaskedTerminationSignals(bool block) : block_(block) {
        sigset_t three;
        sigemptyset(&three);
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            sigaddset(&three, signal);
        }
        if (block_) {
            pthread_sigmask(SIG_BLOCK, &three, &before_);
        }
    }
    ~MaskedTerminationSignals() {
        if (block_) {
            pthread_sigmask(SIG_SETMASK, &before_, nullptr);
        }
    }
    MaskedTerminationSignals(const MaskedTerminationSignals&) = delete;
    MaskedTerminationSignals& operator=(const MaskedTerminationSignals&) = delete;

  private:
    bool block_;
    sigset_t before_{};
};

// The game as it opens: its window mapped and its field drawn. `desktop` is more of the
// program's environment, the desktop's theme for one.
class Game {
  public:
    // `signalsBlocked`: started as a supervisor that blocks SIGTERM, SIGINT and SIGHUP
    // would start it, with the three blocked in the mask it inherits.
    // `screen` is Xvfb's, as harness::XSession takes it; `arguments` go after the program's
    // name.
    Game(const std::string& program, int scale, bool windowManager,
         const std::vector<std::string>& desktop = {}, bool signalsBlocked = false,
         const std::string& screen = "1280x1024x24", const std::vector<std::string>& arguments = {})
        : program_(program), scale_(scale), session_(windowManager, screen) {
        require(session_.ok(), session_.error());
        display_ = session_.display();
        {
            const MaskedTerminationSignals masked(signalsBlocked);
            std::vector<std::string> argv{program};
            argv.insert(argv.end(), arguments.begin(), arguments.end());
            running_ = &session_.start(argv, environment(scale, desktop), output_);
        }
        require(running_->started(), "cannot start " + program);
        const bool shown = pollUntil(AppearMs, [this] { return ended() || windowReady(); });
        require(!ended(), "the program ended at start; it said:\n" + output_.text());
        require(shown, "the game window did not appear with its field drawn; the program said:\n" +
                           output_.text());
    }

    int s(int logical) const { return logical * scale_; }
    const std::string& program() const { return program_; }
    int scale() const { return scale_; }
    // The whole window as the screen shows it, menu bar and client area.
    Pixels windowPixels() const { return capture(display_, geometry(display_, window_)); }
    Display* display() const { return display_; }
    Window window() const { return window_; }
    int menuBarHeight() const { return menuBar_; }

    // A rectangle of the client area, in logical pixels, as screen pixels.
    Rect client(int x, int y, int width, int height) const {
        const Rect frame = geometry(display_, window_);
        return {frame.x + s(x), frame.y + menuBar_ + s(y), s(width), s(height)};
    }
    Rect field() const { return client(0, 0, FieldSide, FieldSide); }
    std::uint32_t background() const {
        const Rect spot = client(500, 200, 1, 1);
        return capture(display_, spot).at(0, 0);
    }

    // A click on "File"; gives the open menu.
    Window openFileMenu() {
        click(display_, geometry(display_, window_).x + s(20),
              geometry(display_, window_).y + menuBar_ / 2);
        std::optional<Window> menu;
        require(pollUntil(ReactMs, [&] { return (menu = findPopup(display_)).has_value(); }),
                "the File menu did not open");
        return *menu;
    }

    void chooseFileItem(int item) {
        const Rect box = geometry(display_, openFileMenu());
        click(display_, box.x + box.width / 3,
              box.y + (2 * item + 1) * box.height / (2 * FileItems));
        require(pollUntil(ReactMs, [&] { return !findPopup(display_); }),
                "the File menu did not close on a click on its item");
    }

    void signalProgram(int signal) {
        require(running_->signal(signal), "the program could not be signalled");
    }

    void requireExitStatusZero(const char* how) {
        const std::optional<int> status = running_->waitForExit(ReactMs);
        require(status.has_value(), std::string("the program did not end on ") + how);
        const std::string ending = WIFEXITED(*status)
                                       ? "with status " + std::to_string(WEXITSTATUS(*status))
                                       : "by signal " + std::to_string(WTERMSIG(*status));
        require(WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
                std::string("the program ended on ") + how + " " + ending + "; it said:\n" +
                    output_.text());
    }

  private:
    static std::vector<std::string> environment(int scale, std::vector<std::string> desktop) {
        if (scale != 1) {
            desktop.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
        }
        return desktop;
    }

    bool ended() { return !running_->running(); }

    bool windowReady() {
        const std::optional<Window> found = findTopLevel(display_, "Drovana");
        if (!found) {
            return false;
        }
        window_ = *found;
        return measureMenuBar() && fieldDrawn();
    }

    // The client area begins with the field's black top border, the first row of the
    // window that is black across the whole field: what lies above it is the menu bar.
    bool measureMenuBar() {
        const Rect frame = geometry(display_, window_);
        if (frame.height <= s(ClientHeight)) {
            return false;
        }
        const Pixels window = capture(display_, frame);
        for (int y = 0; y < frame.height; ++y) {
            bool black = true;
            for (int x = 0; x < s(FieldSide) && black; ++x) {
                black = window.at(x, y) == 0;
            }
            if (black) {
                menuBar_ = y;
                return y > 0;
            }
        }
        return false;
    }

    // The window's contents are painted, not the black of a window not drawn yet: the strip
    // right of the field shows the background and the ship stands out from it.
    bool fieldDrawn() const {
        const std::uint32_t plain = background();
        const Rect ship = client(ShipLeft, ShipTop, ShipWidth, ShipHeight);
        const Pixels shipPixels = capture(display_, ship);
        return plain != 0 && shipPixels.at(ship.width / 2, ship.height / 2) != plain;
    }

    std::string program_;
    int scale_;
    harness::Log output_; // what the program writes; it outlives the session that ends it
    harness::XSession session_;
    harness::Process* running_ = nullptr;
    Display* display_ = nullptr;
    Window window_ = 0;
    int menuBar_ = 0;
};

// ---- the checks ----

// The outer corner at the screen's origin, and a client area of 534 x 458 below the menu
// bar: the window is as wide as the client area and as tall as it plus the menu bar.
void windowPlacement(Game& game) {
    const Rect frame = geometry(game.display(), game.window());
    require(frame.x == 0 && frame.y == 0,
            "the window's corner is at " + describe(Rect{frame.x, frame.y, 0, 0}));
    require(frame.width == game.s(ClientWidth), "the window is " + std::to_string(frame.width) +
                                                    " wide, not " +
                                                    std::to_string(game.s(ClientWidth)));
    require(frame.height - game.menuBarHeight() == game.s(ClientHeight),
            "below a menu bar " + std::to_string(game.menuBarHeight()) + " high the window is " +
                std::to_string(frame.height - game.menuBarHeight()) + " high, not " +
                std::to_string(game.s(ClientHeight)));
    // The field's left border runs down the window's first column, from the menu bar on.
    const Pixels left = capture(game.display(), game.client(0, 0, 1, FieldSide));
    for (std::uint32_t pixel : left.rgb) {
        require(pixel == 0, "the field's left border is not at the window's left edge");
    }
}

// A dark desktop: qt6ct's "darker" colour scheme with the Fusion style
// (tests/support/dark_desktop).
const std::vector<std::string> DarkDesktop = {"QT_QPA_PLATFORMTHEME=qt6ct",
                                              "XDG_CONFIG_HOME=" DROVANA_DARK_DESKTOP};

// The game window on a dark desktop shows every pixel, menu bar included, as on a light
// one: its colours are the layout's, not the desktop's.
void darkDesktopLooksTheSame(Game& light) {
    const Pixels onLight = light.windowPixels();
    Game dark(light.program(), light.scale(), false, DarkDesktop);
    const Pixels onDark = dark.windowPixels();
    require(onDark.area == onLight.area, "the window is " + describe(onDark.area) +
                                             " on the dark desktop, " + describe(onLight.area) +
                                             " on the light one");
    require(onDark == onLight, "the dark desktop's window differs from the light one's in " +
                                   describe(changedArea(onLight, onDark)));
}

// Under openbox, which honours the gravity a window asks for: the frame's outer corner at
// the screen's origin, so the title bar with its close box is on the screen, and the
// client area framed below it.
void frameOnScreen(Game& game) {
    Rect frame;
    const bool framed = pollUntil(ReactMs, [&] {
        frame = frameGeometry(game.display(), game.window());
        return frame != geometry(game.display(), game.window());
    });
    require(framed, "openbox put no frame around the game window");
    const Rect client = geometry(game.display(), game.window());
    require(frame.x == 0 && frame.y == 0,
            "the frame's corner is at " + describe(Rect{frame.x, frame.y, 0, 0}) +
                ", the client area's at " + describe(Rect{client.x, client.y, 0, 0}));
    const int titleBar = client.y - frame.y;
    require(titleBar > 10, "no title bar above the client area: " + std::to_string(titleBar));
    // The title bar is drawn on the screen: not one colour across.
    const Pixels title = capture(game.display(), {0, 0, frame.width, titleBar});
    bool drawn = false;
    for (std::uint32_t pixel : title.rgb) {
        drawn = drawn || pixel != title.rgb.front();
    }
    require(drawn, "the title bar shows nothing");
}

void ctrlQEnds(Game& game) {
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_q, true);
    game.requireExitStatusZero("Ctrl+Q");
}

void closeBoxEnds(Game& game) {
    require(acceptsCloseBox(game.display(), game.window()),
            "the window does not list WM_DELETE_WINDOW, so no close box would reach it");
    pressCloseBox(game.display(), game.window());
    game.requireExitStatusZero("the close box");
}

// A termination signal ends the program as "Exit" does: the event loop ends, the windows
// close and the program returns status 0 (under the sanitizers, with nothing reported).
template <int Signal> void signalEnds(Game& game) {
    game.signalProgram(Signal);
    game.requireExitStatusZero(strsignal(Signal));
}

// Moments at which SIGTERM is sent: from at once, through the toolkit's start and the
// windows' making, to the window shown.
constexpr int EarlySignalMs[] = {0, 1, 2, 5, 10, 20, 40, 70, 100, 150, 250, 400};

// Whether the program has its SIGTERM handler in place, as the kernel lists it.
bool catchesSigterm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            return caught & (1ULL << (SIGTERM - 1));
        }
    }
    return false;
}

// Starts the program (argv) on the session, sends it SIGTERM `ms` after `from`, and
// requires it to end with status 0.
void requireSigtermEndsAt(harness::XSession& session, const std::vector<std::string>& argv, int ms,
                          bool blocked) {
    harness::Log output;
    harness::Process* running = nullptr;
    {
        const MaskedTerminationSignals masked(blocked);
        running = &session.start(argv, {}, output);
    }
    require(running->started(), "cannot start " + argv.front());
    std::string when = "SIGTERM " + std::to_string(ms) + " ms after ";
    if (blocked) {
        when += "the start with the three signals blocked";
    } else {
        when += "its handler was in place";
        require(pollUntil(
                    ReactMs, [&] { return catchesSigterm(running->pid()); }, 1),
                "the program never caught SIGTERM; it said:\n" + output.text());
    }
    pauseMs(ms);
    require(running->signal(SIGTERM),
            "the program ended before " + when + "; it said:\n" + output.text());
    const std::optional<int> status = running->waitForExit(ReactMs);
    require(status.has_value(), "the program did not end on " + when);
    require(WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
            "the program ended on " + when + " " +
                (WIFEXITED(*status) ? "with status " + std::to_string(WEXITSTATUS(*status))
                                    : "by signal " + std::to_string(WTERMSIG(*status))) +
                "; it said:\n" + output.text());
}

// SIGTERM ends the program with status 0 whenever it comes: started with the signals
// blocked, from the exec on (it waits pending until the program takes it); started plainly,
// from the moment its handler is in, which is before the toolkit starts. Before that only
// the system's loader runs, where no program can catch a signal.
void earlySigtermEnds(const std::string& program) {
    harness::XSession session;
    require(session.ok(), session.error());
    for (bool blocked : {true, false}) {
        for (int ms : EarlySignalMs) {
            requireSigtermEndsAt(session, {program}, ms, blocked);
        }
    }
}

// ---- the recording's file ----

// A folder of the check's own, removed with everything in it at the end.
class Folder {
  public:
    Folder() {
        char name[] = "/tmp/drovana-record-check-XXXXXX";
        require(mkdtemp(name) != nullptr, "cannot make a folder");
        path_ = name;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& path() const { return path_; }
    // The names in it, as bytes.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        if (DIR* dir = opendir(path_.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                    found.push_back(entry->d_name);
                }
            }
            closedir(dir);
        }
        return found;
    }

  private:
    std::string path_;
};

std::string fileContent(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

constexpr const char* EarlierRecording = "an earlier recording\n";

// An earlier recording at `path`, private (mode 600) and, where the check may give it away,
// another user's.
struct stat earlierRecordingAt(const std::string& path) {
    std::ofstream(path, std::ios::binary) << EarlierRecording;
    require(chmod(path.c_str(), 0600) == 0, "cannot make the earlier file private");
    if (geteuid() == 0) {
        require(chown(path.c_str(), 65534, 65534) == 0, "cannot give the earlier file away");
    }
    struct stat status {};
    require(stat(path.c_str(), &status) == 0, "the earlier file is not there");
    return status;
}

// What the file at `path` holds: the earlier recording untouched, or a whole recording that
// ends as a signal ends one; either way with the earlier file's mode, owner and group, and
// alone in its folder.
void requireEarlierOrWhole(const Folder& folder, const std::string& path,
                           const struct stat& earlier, const std::string& when) {
    struct stat now {};
    require(stat(path.c_str(), &now) == 0, "no file at the recording's name " + when);
    require((now.st_mode & 07777) == 0600 && now.st_uid == earlier.st_uid &&
                now.st_gid == earlier.st_gid,
            "the recording lost the earlier file's mode, owner or group " + when);
    require(folder.names().size() == 1, "another file is left beside the recording " + when);
    const std::string text = fileContent(path);
    const bool whole = text.rfind("# Recording of drovana ", 0) == 0 &&
                       text.find("\ndump\n") != std::string::npos && text.size() > 11 &&
                       text.compare(text.size() - 11, 11, "\nmenu Exit\n") == 0;
    require(text == EarlierRecording || whole,
            "the file is neither the earlier one nor a whole recording " + when + ":\n" + text);
}

// A recording over a private file of someone else's, named by 250 bytes that are not UTF-8:
// once the window is there, a signal ends the game and the file at that very name holds the
// whole recording, with the earlier file's mode, owner and group.
void recordingKeepsNameModeAndOwner(const std::string& program) {
    harness::XSession session;
    require(session.ok(), session.error());
    const Folder folder;
    const std::string name = "\xff" + std::string(249, 'r');
    const std::string path = folder.path() + "/" + name;
    const struct stat earlier = earlierRecordingAt(path);
    harness::Log output;
    harness::Process& running = session.start({program, "--record", path}, {}, output);
    require(pollUntil(AppearMs,
                      [&] {
                          return !running.running() ||
                                 findTopLevel(session.display(), "Drovana").has_value();
                      }),
            "the game window did not appear");
    require(running.signal(SIGTERM), "the program ended at start; it said:\n" + output.text());
    const std::optional<int> status = running.waitForExit(ReactMs);
    require(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
            "the program did not end with status 0 on SIGTERM; it said:\n" + output.text());
    require(folder.names() == std::vector<std::string>{name},
            "the recording is not at the name given, byte for byte");
    requireEarlierOrWhole(folder, path, earlier, "after the window");
    require(fileContent(path) != EarlierRecording, "nothing was recorded");
}

// SIGTERM at every moment of the start, with --record over an earlier private file: before
// the window the earlier file stays as it was, from the window on the recording is whole.
void earlySigtermKeepsRecordingWhole(const std::string& program) {
    harness::XSession session;
    require(session.ok(), session.error());
    for (int ms : EarlySignalMs) {
        const Folder folder;
        const std::string path = folder.path() + "/game.txt";
        const struct stat earlier = earlierRecordingAt(path);
        requireSigtermEndsAt(session, {program, "--record", path}, ms, false);
        requireEarlierOrWhole(folder, path, earlier, std::to_string(ms) + " ms after the start");
    }
}

// Three presses of Left move the ship 300 twips, 20 pixels, whole, leaving background.
// `ship` is the ship as captured at its start.
void requireThreeLeftsMoveShip(Game& game, const Pixels& ship, const std::string& when) {
    for (int i = 0; i < 3; ++i) {
        pressKey(game.display(), XK_Left);
    }
    const Rect moved = game.client(ShipLeft - 20, ShipTop, ShipWidth, ShipHeight);
    require(pollUntil(ReactMs, [&] { return capture(game.display(), moved).rgb == ship.rgb; }),
            "the ship is not drawn 20 pixels left of its start after three presses of Left" + when);
    const std::uint32_t plain = game.background();
    const Pixels vacated =
        capture(game.display(), game.client(ShipLeft + ShipWidth - 20, ShipTop, 20, ShipHeight));
    for (std::uint32_t pixel : vacated.rgb) {
        require(pixel == plain, "the place the ship left is not background again");
    }
}

Pixels shipAtStart(Game& game) {
    return capture(game.display(), game.client(ShipLeft, ShipTop, ShipWidth, ShipHeight));
}

void arrowKeysMoveShip(Game& game) {
    const Pixels ship = shipAtStart(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    requireThreeLeftsMoveShip(game, ship, "");
}

// Twips as the game draws them: rounded to the nearest whole pixel.
constexpr int pixelsOf(int twips) {
    return (2 * twips + 15) / 30;
}

// Where the ship stands, in twips, after each arrow key pressed once in this order.
struct ArrowStep {
    unsigned long keysym;
    const char* name;
    int left, top;
};
constexpr ArrowStep ArrowSteps[] = {
    {XK_Left, "Left", 2900, 3000},
    {XK_Right, "Right", 3000, 3000},
    {XK_Up, "Up", 3000, 2900},
    {XK_Down, "Down", 3000, 3000},
};
// The laser leaves from the ship's Left + 500 and is 7 pixels wide.
constexpr int LaserLeft = 3500, LaserWidth = 7;

// Each arrow pressed once moves the ship one step its own way.
void requireArrowsStepShip(Game& game, const Pixels& ship) {
    for (const ArrowStep& step : ArrowSteps) {
        pressKey(game.display(), step.keysym);
        const Rect place =
            game.client(pixelsOf(step.left), pixelsOf(step.top), ShipWidth, ShipHeight);
        require(pollUntil(ReactMs, [&] { return capture(game.display(), place).rgb == ship.rgb; }),
                std::string("after ") + step.name + " the ship is not drawn at " +
                    std::to_string(step.left) + ", " + std::to_string(step.top) + " twips");
    }
}

// Space fires the laser from the ship at its start: the laser, at first hidden under the
// ship, climbs into view above it in its own column.
void requireSpaceFiresLaser(Game& game) {
    const Pixels before = capture(game.display(), game.field());
    pressKey(game.display(), XK_space);
    const int shipTop = game.client(ShipLeft, ShipTop, 0, 0).y;
    std::optional<Rect> laser;
    const bool climbed = pollUntil(ReactMs, [&] {
        laser = changedArea(before, capture(game.display(), game.field()));
        return laser && laser->y + laser->height <= shipTop;
    });
    require(climbed,
            "no laser climbed above the ship after Space; the field changed in " + describe(laser));
    require(laser->x == game.client(pixelsOf(LaserLeft), 0, 0, 0).x &&
                laser->width == game.s(LaserWidth),
            "the laser is not above the ship's Left + 500: it is " + describe(laser));
}

// The five keys of play, each pressed once through the X server, and where each one shows.
void fiveKeysReachShip(Game& game) {
    const Pixels ship = shipAtStart(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    requireArrowsStepShip(game, ship);
    requireSpaceFiresLaser(game);
}

// A menu opened with the mouse and closed with Escape: the arrows move the ship again.
void escapeFromMenuLeavesArrowsToShip(Game& game) {
    const Pixels ship = shipAtStart(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    game.openFileMenu();
    pressKey(game.display(), XK_Escape);
    require(pollUntil(ReactMs, [&] { return !findPopup(game.display()); }),
            "the File menu did not close on Escape");
    requireThreeLeftsMoveShip(game, ship, " after Escape closed a menu opened with the mouse");
}

// Where one bomb-sized area of the field, and nothing else, differs from `before`.
std::optional<Rect> bombSeen(Game& game, const Pixels& before, const Pixels& now) {
    const std::optional<Rect> area = changedArea(before, now);
    if (area && area->width <= game.s(BombWidth) && area->height <= game.s(BombHeight)) {
        return area;
    }
    return std::nullopt;
}

// The bomb seen lies in the column of the generator's first draw. A capture taken while a
// slow build (the sanitizers) is still drawing the bomb may hold only part of it, so the
// part seen must lie inside the column rather than fill it.
bool atFirstDrawnPlace(Game& game, const Rect& bomb) {
    const int left = game.field().x + game.s(FirstBombLeft);
    return bomb.x >= left && bomb.x + bomb.width <= left + game.s(BombWidth);
}

std::optional<Rect> bombSeenNow(Game& game, const Pixels& before) {
    return bombSeen(game, before, capture(game.display(), game.field()));
}

std::string fieldChange(Game& game, const Pixels& before) {
    return describe(changedArea(before, capture(game.display(), game.field())));
}

// File > 1 Bomb: a bomb appears at the top, at the place of the generator's first draw,
// and falls, leaving no trail. Gives the field as it was before the round.
Pixels startOneBombRound(Game& game) {
    const Pixels before = capture(game.display(), game.field());
    game.chooseFileItem(OneBombItem);
    std::optional<Rect> first;
    const bool appeared =
        pollUntil(ReactMs, [&] { return (first = bombSeenNow(game, before)).has_value(); });
    require(appeared, "no bomb appeared after File > 1 Bomb; the field changed in " +
                          fieldChange(game, before));
    require(atFirstDrawnPlace(game, *first),
            "the first bomb is not at the first drawn place: " + describe(first));
    std::optional<Rect> later;
    const bool fell = pollUntil(ReactMs, [&] {
        later = bombSeenNow(game, before);
        return later && later->y > first->y;
    });
    require(fell, "the bomb did not fall: first seen at " + describe(first) + ", then " +
                      describe(later));
    return before;
}

void menuStartsRound(Game& game) {
    startOneBombRound(game);
}

// A menu opened with the mouse works with the keyboard while it is open: Down twice and
// Enter choose "1 Bomb", and the round's first bomb appears at its place.
void keysWorkInMouseOpenedMenu(Game& game) {
    const Pixels before = capture(game.display(), game.field());
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    game.openFileMenu();
    pressKey(game.display(), XK_Down);
    pressKey(game.display(), XK_Down);
    pressKey(game.display(), XK_Return);
    require(pollUntil(ReactMs, [&] { return !findPopup(game.display()); }),
            "the File menu did not close on Enter");
    std::optional<Rect> bomb;
    const bool appeared =
        pollUntil(ReactMs, [&] { return (bomb = bombSeenNow(game, before)).has_value(); });
    require(appeared, "no bomb appeared after Down, Down, Enter in the File menu; the field "
                      "changed in " +
                          fieldChange(game, before));
    require(atFirstDrawnPlace(game, *bomb),
            "the bomb is not at the first drawn place: " + describe(bomb));
}

// File > Pause holds the bomb where it is; File > Unpause lets it fall on.
void pauseHoldsRound(Game& game) {
    const Pixels before = startOneBombRound(game);
    game.chooseFileItem(PauseItem);
    Pixels still;
    const bool stopped = pollUntil(ReactMs, [&] {
        const Pixels first = capture(game.display(), game.field());
        pauseMs(100);
        still = capture(game.display(), game.field());
        return still == first;
    });
    require(stopped, "the field never stood still after File > Pause");
    pauseMs(300);
    require(capture(game.display(), game.field()) == still,
            "the field changed while the game was paused, in " + fieldChange(game, still));
    const std::optional<Rect> held = bombSeen(game, before, still);
    require(held.has_value(), "the bomb is not in view while paused: the field changed in " +
                                  describe(changedArea(before, still)));

    game.chooseFileItem(PauseItem); // now reads "Unpause"
    const bool resumed = pollUntil(ReactMs, [&] {
        const std::optional<Rect> now = bombSeenNow(game, before);
        return now && now->y != held->y;
    });
    require(resumed, "the bomb did not fall again after File > Unpause");
}

// P holds the bomb where it is, as File > Pause does; the Pause key lets it fall on.
void pKeyPausesRound(Game& game) {
    const Pixels before = startOneBombRound(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_p);
    Pixels still;
    const bool stopped = pollUntil(ReactMs, [&] {
        const Pixels first = capture(game.display(), game.field());
        pauseMs(100);
        still = capture(game.display(), game.field());
        return still == first;
    });
    require(stopped, "the field never stood still after P");
    pauseMs(300);
    require(capture(game.display(), game.field()) == still,
            "the field changed after P, in " + fieldChange(game, still));
    const std::optional<Rect> held = bombSeen(game, before, still);
    require(held.has_value(), "the bomb is not in view after P: the field changed in " +
                                  describe(changedArea(before, still)));
    pressKey(game.display(), XK_Pause);
    const bool resumed = pollUntil(ReactMs, [&] {
        const std::optional<Rect> now = bombSeenNow(game, before);
        return now && now->y != held->y;
    });
    require(resumed, "the bomb did not fall again after the Pause key");
}

// ---- the menus from the keyboard ----

// The open list, once one is on the screen.
Window listOpened(Game& game, const std::string& after) {
    std::optional<Window> list;
    require(pollUntil(ReactMs, [&] { return (list = findPopup(game.display())).has_value(); }),
            "no menu list opened after " + after);
    return *list;
}

void requireListClosed(Game& game, const std::string& after) {
    require(pollUntil(ReactMs, [&] { return !findPopup(game.display()); }),
            "the menu list did not close after " + after);
}

// How many pixels of two rows of a list, across its width, differ.
int differingPixels(const Pixels& list, int row, int other) {
    int differing = 0;
    for (int x = 0; x < list.area.width; ++x) {
        differing += list.at(x, row) != list.at(x, other);
    }
    return differing;
}

// The first item is highlighted: its row differs from the second across most of the list's
// width, where the second and third, both plain, differ only in their captions. The list may
// be on the screen a moment before it is drawn.
void requireFirstItemHighlighted(Game& game, Window list) {
    int firstToSecond = 0, secondToThird = 0, width = 0;
    const bool highlighted = pollUntil(ReactMs, [&] {
        const int row = geometry(game.display(), list).height / FileItems;
        const Pixels pixels = capture(game.display(), geometry(game.display(), list));
        width = pixels.area.width;
        firstToSecond = differingPixels(pixels, row / 2, row + row / 2);
        secondToThird = differingPixels(pixels, row + row / 2, 2 * row + row / 2);
        return firstToSecond > width / 2 && secondToThird < width / 2;
    });
    require(highlighted, "the list's first item is not highlighted: its row differs from the "
                         "second in " +
                             std::to_string(firstToSecond) + " pixels of " + std::to_string(width) +
                             ", the second from the third in " + std::to_string(secondToThird));
}

// Alt alone drops "File" down on "Reset"; Down and Enter choose "1 Bomb": the round's
// first bomb appears at its place and falls.
void altOpensFileList(Game& game) {
    const Pixels before = capture(game.display(), game.field());
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_Alt_L);
    requireFirstItemHighlighted(game, listOpened(game, "Alt alone"));
    pressKey(game.display(), XK_Down);
    pressKey(game.display(), XK_Return);
    requireListClosed(game, "Enter");
    std::optional<Rect> first;
    require(pollUntil(ReactMs, [&] { return (first = bombSeenNow(game, before)).has_value(); }),
            "no bomb appeared after Alt, Down, Enter; the field changed in " +
                fieldChange(game, before));
    require(atFirstDrawnPlace(game, *first),
            "the bomb is not at the first drawn place: " + describe(first));
    require(pollUntil(ReactMs,
                      [&] {
                          const std::optional<Rect> later = bombSeenNow(game, before);
                          return later && later->y > first->y;
                      }),
            "the bomb did not fall after Alt, Down, Enter");
}

// F10 drops "File" down; Right goes on to "Options" on "Difficulty"; Enter opens it.
void f10OpensDifficulty(Game& game) {
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_F10);
    listOpened(game, "F10");
    pressKey(game.display(), XK_Right);
    pressKey(game.display(), XK_Return);
    require(pollUntil(ReactMs, [&] { return findTopLevel(game.display(), "Difficulty Level"); }),
            "the difficulty window did not open after F10, Right, Enter");
}

// After Alt and Escape the very next arrows move the ship: no menu bar holds the keys.
void altEscapeGivesKeysBack(Game& game) {
    const Pixels ship = shipAtStart(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_Alt_L);
    listOpened(game, "Alt alone");
    pressKey(game.display(), XK_Escape);
    requireListClosed(game, "Escape");
    requireThreeLeftsMoveShip(game, ship, " after Alt and Escape");
}

// Alt held as a modifier: Alt+Left moves the ship and opens no list.
void altLeftMovesShip(Game& game) {
    const Pixels ship = shipAtStart(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    for (int i = 0; i < 3; ++i) {
        pressKeyHolding(game.display(), XK_Left, XK_Alt_L);
    }
    const Rect moved = game.client(ShipLeft - 20, ShipTop, ShipWidth, ShipHeight);
    require(pollUntil(ReactMs, [&] { return capture(game.display(), moved).rgb == ship.rgb; }),
            "the ship is not drawn 20 pixels left of its start after three presses of Alt+Left");
    require(!findPopup(game.display()), "a menu list opened after Alt+Left");
}

// A list opened from the keyboard and closed by a click on the field gives the keys back.
void clickOnFieldGivesKeysBack(Game& game) {
    const Pixels ship = shipAtStart(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_Alt_L);
    listOpened(game, "Alt alone");
    const Rect spot = game.client(400, 300, 1, 1);
    click(game.display(), spot.x, spot.y);
    requireListClosed(game, "a click on the field");
    requireThreeLeftsMoveShip(game, ship, " after a click on the field closed the list");
}

// The keypad's Enter chooses as Enter does: F10, Down, keypad Enter start "1 Bomb".
void keypadEnterChooses(Game& game) {
    const Pixels before = capture(game.display(), game.field());
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_F10);
    listOpened(game, "F10");
    pressKey(game.display(), XK_Down);
    pressKey(game.display(), XK_KP_Enter);
    requireListClosed(game, "the keypad's Enter");
    require(pollUntil(ReactMs, [&] { return bombSeenNow(game, before).has_value(); }),
            "no bomb appeared after F10, Down, keypad Enter; the field changed in " +
                fieldChange(game, before));
}

// Alt+Tab, which openbox takes for itself, leaves Alt a modifier: no list opens, and the
// arrows move the ship. Alt is held a moment after Tab, as a player holds it, so openbox has
// the keyboard when Alt comes up.
void altTabOpensNothing(Game& game) {
    const Pixels ship = shipAtStart(game);
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    keyDown(game.display(), XK_Alt_L);
    pressKey(game.display(), XK_Tab);
    pauseMs(300);
    keyUp(game.display(), XK_Alt_L);
    // openbox's own switcher is a pop-up too: it goes, and no menu list stays.
    require(pollUntil(ReactMs, [&] { return !findPopup(game.display()); }),
            "a pop-up stays open after Alt+Tab");
    require(giveFocus(game.display(), game.window()), "the window did not take the focus back");
    requireThreeLeftsMoveShip(game, ship, " after Alt+Tab");
}

// ---- the field scaled with its window ----

// Where the field is drawn in a window, in the window's pixels: found on the screen by its
// black outline, the first row with a black run as long as a tenth of the window's width.
struct FieldPlace {
    int left = 0, top = 0, side = 0;
};

std::optional<FieldPlace> fieldOnScreen(const Pixels& window, int fromRow) {
    const int longest = window.area.width / 10;
    for (int y = fromRow; y < window.area.height; ++y) {
        for (int x = 0; x + longest <= window.area.width; ++x) {
            int run = 0;
            while (x + run < window.area.width && window.at(x + run, y) == 0) {
                ++run;
            }
            if (run >= longest) {
                return FieldPlace{x, y, run};
            }
            x += run;
        }
    }
    return std::nullopt;
}

// Saves what the check saw as a PPM picture in $DROVANA_XVFB_SHOTS, if set, to look at.
void keepShot(const Pixels& pixels, const std::string& name) {
    const char* folder = std::getenv("DROVANA_XVFB_SHOTS");
    if (!folder) {
        return;
    }
    std::ofstream file(std::string(folder) + "/" + name + ".ppm", std::ios::binary);
    file << "P6\n" << pixels.area.width << ' ' << pixels.area.height << "\n255\n";
    for (std::uint32_t pixel : pixels.rgb) {
        file.put(char(pixel >> 16)).put(char(pixel >> 8)).put(char(pixel));
    }
}

// The whole field is drawn in the client area below the menu bar (`menuBar` pixels high),
// scaled by the largest factor at which it fits, centred, on the background colour that
// fills the margin; the ship stands at its place on the scaled field. Within a pixel.
void requireScaledField(Game& game, int menuBar, std::uint32_t background,
                        const std::string& when) {
    const Rect client = geometry(game.display(), game.window());
    const Pixels window = capture(game.display(), client);
    keepShot(window, when);
    const double width = client.width, height = client.height - menuBar;
    const double factor = std::min(width / game.s(ClientWidth), height / game.s(ClientHeight));
    const int originX = int(std::lround((width - game.s(ClientWidth) * factor) / 2));
    const int originY = int(std::lround((height - game.s(ClientHeight) * factor) / 2));
    const std::optional<FieldPlace> field = fieldOnScreen(window, menuBar);
    require(field.has_value(), "no field outline in the " + describe(client) + " window " + when);
    const auto near = [](double got, double want) { return std::abs(got - want) <= 1.5; };
    std::ostringstream said;
    said << "the field is drawn " << field->side << " wide at " << field->left << ", "
         << field->top - menuBar << " below the menu bar, not " << game.s(FieldSide) * factor
         << " at " << originX << ", " << originY << " (" << when << ")";
    require(near(field->side, game.s(FieldSide) * factor) && near(field->left, originX) &&
                near(field->top - menuBar, originY),
            said.str());
    const int right = field->left + field->side - 1, bottom = field->top + field->side - 1;
    require(bottom < window.area.height, "the field's bottom edge is off the window " + when);
    require(window.at(field->left, bottom) == 0 && window.at(right, bottom) == 0 &&
                window.at(right, field->top) == 0,
            "the field's corners are not all drawn black " + when);
    // The margin: left of the field, or below it, in the background colour.
    const int marginX = field->left > 2 ? field->left / 2 : field->left + field->side / 2;
    const int marginY = field->left > 2 ? field->top + field->side / 2
                                        : std::min(window.area.height - 1, bottom + 2);
    if (field->left > 2 || bottom + 2 < window.area.height) {
        require(window.at(marginX, marginY) == background,
                "the margin is not the window's background colour " + when);
    }
    const auto onField = [&](int x, int y) {
        return window.at(field->left + int(game.s(x) * factor),
                         field->top + int(game.s(y) * factor));
    };
    const std::uint32_t shipMiddle = onField(ShipLeft + ShipWidth / 2, ShipTop + ShipHeight / 2);
    require(shipMiddle != background && shipMiddle != 0,
            "the ship is not at its place on the scaled field " + when);
    require(onField(ShipLeft + ShipWidth + 40, ShipTop) == background,
            "the field beside the ship is not plain " + when);
}

// Openbox's answer to a request of the window's own: a client message to the root window.
void askWindowManager(Game& game, const char* message, long first, long second = 0,
                      long third = 0) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = game.window();
    event.xclient.message_type = XInternAtom(game.display(), message, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    event.xclient.data.l[2] = third;
    event.xclient.data.l[3] = 1; // from an application
    XSendEvent(game.display(), DefaultRootWindow(game.display()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(game.display());
}

constexpr long StateAdd = 1, StateRemove = 0;

long atom(Game& game, const char* name) {
    return long(XInternAtom(game.display(), name, False));
}

bool sizeIs(Game& game, int width, int height) {
    const Rect now = geometry(game.display(), game.window());
    return now.width == width && now.height == height;
}

// The designed window, the field scaled once the window is resized to 400 x 350 and
// maximised; "--" starts it as nothing would.
void resizedFieldScales(const std::string& program) {
    Game game(program, 1, true, {}, false, "1280x1024x24", {"--"});
    const int menuBar = game.menuBarHeight();
    const std::uint32_t background = game.background();
    requireScaledField(game, menuBar, background, "at the designed size");
    XResizeWindow(game.display(), game.window(), 400, 350);
    XFlush(game.display());
    require(pollUntil(ReactMs, [&] { return sizeIs(game, 400, 350); }),
            "the window was not resized to 400 x 350: it is " +
                describe(geometry(game.display(), game.window())));
    require(pollUntil(ReactMs,
                      [&] {
                          return fieldOnScreen(game.windowPixels(), menuBar) &&
                                 fieldOnScreen(game.windowPixels(), menuBar)->side < 400;
                      }),
            "the field was not drawn smaller");
    requireScaledField(game, menuBar, background, "resized to 400x350");
    askWindowManager(game, "_NET_WM_STATE", StateAdd, atom(game, "_NET_WM_STATE_MAXIMIZED_VERT"),
                     atom(game, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    require(
        pollUntil(ReactMs, [&] { return geometry(game.display(), game.window()).width > 1200; }),
        "the window was not maximised: it is " + describe(geometry(game.display(), game.window())));
    require(pollUntil(ReactMs,
                      [&] {
                          return fieldOnScreen(game.windowPixels(), menuBar) &&
                                 fieldOnScreen(game.windowPixels(), menuBar)->side > 457;
                      }),
            "the field was not drawn larger");
    requireScaledField(game, menuBar, background, "maximised on 1280x1024");
}

// F11 fills a 1920 x 1080 screen with the field scaled, and Escape brings the window back;
// the window manager's own fullscreen does the same, and Escape leaves it too.
void fullScreenFieldScales(const std::string& program) {
    Game game(program, 1, true, {}, false, "1920x1080x24");
    const int menuBar = game.menuBarHeight();
    const std::uint32_t background = game.background();
    const Rect designed = geometry(game.display(), game.window());
    const auto fills = [&] { return sizeIs(game, 1920, 1080); };
    const auto drawnLarge = [&] {
        const std::optional<FieldPlace> field = fieldOnScreen(game.windowPixels(), menuBar);
        return field && field->side > 2 * 457;
    };
    const auto back = [&] { return sizeIs(game, designed.width, designed.height); };
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_F11);
    require(pollUntil(ReactMs, fills) && pollUntil(ReactMs, drawnLarge),
            "F11 did not fill the screen: the window is " +
                describe(geometry(game.display(), game.window())));
    requireScaledField(game, menuBar, background, "fullscreen by F11 on 1920x1080");
    // An open menu takes Escape first, and closes; the window stays fullscreen.
    game.openFileMenu();
    pressKey(game.display(), XK_Escape);
    require(pollUntil(ReactMs, [&] { return !findPopup(game.display()); }),
            "Escape did not close the File menu in fullscreen");
    require(fills(), "Escape in an open menu left fullscreen");
    pressKey(game.display(), XK_Escape);
    require(pollUntil(ReactMs, back),
            "Escape did not bring the window back from fullscreen: it is " +
                describe(geometry(game.display(), game.window())));
    askWindowManager(game, "_NET_WM_STATE", StateAdd, atom(game, "_NET_WM_STATE_FULLSCREEN"));
    require(pollUntil(ReactMs, fills) && pollUntil(ReactMs, drawnLarge),
            "the window manager's fullscreen did not fill the screen with the field");
    requireScaledField(game, menuBar, background, "fullscreen by the window manager");
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_Escape);
    require(pollUntil(ReactMs, back),
            "Escape did not bring the window back from the window manager's fullscreen");
}

// On a 1366 x 768 screen at twice the pixels per point, the designed window would be 1068
// pixels wide and more than 950 high: it opens at the largest size the screen holds, frame
// and all, and shows the whole field scaled, its outline and the ship on the screen.
// `resources` go to the server's resource database, as xrdb puts them; `desktop` is more of
// the program's environment.
void smallScreenHoldsField(const std::string& program, const std::string& resources,
                           const std::vector<std::string>& desktop) {
    harness::XSession session(true, "1366x768x24");
    require(session.ok(), session.error());
    Display* display = session.display();
    if (!resources.empty()) {
        XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                        int(resources.size()));
        XSync(display, False);
    }
    harness::Log output;
    harness::Process& game = session.start({program}, desktop, output);
    require(game.started(), "cannot start " + program);
    std::optional<Window> window;
    std::optional<FieldPlace> field;
    const auto fieldDrawn = [&] {
        window = findTopLevel(display, "Drovana");
        if (!window) {
            return false;
        }
        const Rect client = geometry(display, *window);
        const Rect onScreen = frameGeometry(display, *window);
        const bool held = onScreen.x >= 0 && onScreen.y >= 0 &&
                          onScreen.x + onScreen.width <= 1366 &&
                          onScreen.y + onScreen.height <= 768;
        field = fieldOnScreen(capture(display, client), 1);
        return held && field && field->top + field->side <= client.height;
    };
    const bool shown = pollUntil(AppearMs, [&] { return !game.running() || fieldDrawn(); });
    const Rect frame = window ? frameGeometry(display, *window) : Rect{};
    require(shown && game.running(),
            "the whole field is not on the 1366x768 screen: the window's frame is " +
                describe(frame) + "; the program said:\n" + output.text());
    const Rect client = geometry(display, *window);
    const Pixels pixels = capture(display, client);
    keepShot(pixels,
             "1366x768 " + (resources.empty() ? desktop.front() : std::string("Xft.dpi 192")));
    const int bottom = field->top + field->side - 1, right = field->left + field->side - 1;
    require(pixels.at(field->left, bottom) == 0 && pixels.at(right, bottom) == 0,
            "the field's bottom corners are not drawn on the screen");
    const double factor = field->side / double(FieldSide);
    const std::uint32_t ship = pixels.at(field->left + int((ShipLeft + ShipWidth / 2) * factor),
                                         field->top + int((ShipTop + ShipHeight / 2) * factor));
    const std::uint32_t plain = pixels.at(field->left + int((ShipLeft + ShipWidth + 40) * factor),
                                          field->top + int(ShipTop * factor));
    require(ship != plain && ship != 0, "the ship is not at its place on the scaled field");
}

// The difficulty window's text box opens its own menu from the Menu key and from
// Shift+F10, one menu each time: the X server sends the Menu key both as a key and as a
// request for a menu, and a second menu would stay open after Escape closed the first.
void menuKeysOpenTextBoxMenu(Game& game) {
    require(giveFocus(game.display(), game.window()), "the window did not take the focus");
    pressKey(game.display(), XK_F10);
    listOpened(game, "F10");
    pressKey(game.display(), XK_Right);
    pressKey(game.display(), XK_Return);
    std::optional<Window> speed;
    require(
        pollUntil(
            ReactMs,
            [&] { return (speed = findTopLevel(game.display(), "Difficulty Level")).has_value(); }),
        "the difficulty window did not open after F10, Right, Enter");
    require(giveFocus(game.display(), *speed), "the difficulty window did not take the focus");
    pressKey(game.display(), XK_Menu);
    listOpened(game, "the Menu key in the text box");
    pressKey(game.display(), XK_Escape);
    requireListClosed(game, "Escape in the text box's menu, opened by the Menu key");
    pressKeyHolding(game.display(), XK_F10, XK_Shift_L);
    listOpened(game, "Shift+F10 in the text box");
    pressKey(game.display(), XK_Escape);
    requireListClosed(game, "Escape in the text box's menu, opened by Shift+F10");
}

struct Check {
    const char* name;
    std::function<void(Game&)> run;
    bool underWindowManager = false;
    bool signalsBlocked = false;
};

// Checks that start the program themselves, as often as they need.
struct ProgramCheck {
    const char* name;
    std::function<void(const std::string&)> run;
};

const ProgramCheck ProgramChecks[] = {
    {"early_sigterm_ends", earlySigtermEnds},
    {"recording_keeps_name_mode_and_owner", recordingKeepsNameModeAndOwner},
    {"early_sigterm_keeps_recording_whole", earlySigtermKeepsRecordingWhole},
    {"resized_field_scales", resizedFieldScales},
    {"fullscreen_field_scales", fullScreenFieldScales},
    {"small_screen_at_192_dpi_holds_field",
     [](const std::string& program) { smallScreenHoldsField(program, "Xft.dpi:\t192\n", {}); }},
    {"small_screen_at_scale_2_holds_field",
     [](const std::string& program) { smallScreenHoldsField(program, "", {"QT_SCALE_FACTOR=2"}); }},
};

const Check Checks[] = {
    {"window_placement", windowPlacement},
    {"frame_on_screen", frameOnScreen, true},
    {"dark_desktop_looks_the_same", darkDesktopLooksTheSame},
    {"ctrl_q_ends", ctrlQEnds},
    {"close_box_ends", closeBoxEnds},
    {"arrow_keys_move_ship", arrowKeysMoveShip},
    {"five_keys_reach_ship", fiveKeysReachShip},
    {"alt_opens_file_list", altOpensFileList, true},
    {"f10_opens_difficulty", f10OpensDifficulty, true},
    {"alt_escape_gives_keys_back", altEscapeGivesKeysBack, true},
    {"alt_left_moves_ship", altLeftMovesShip, true},
    {"click_on_field_gives_keys_back", clickOnFieldGivesKeysBack, true},
    {"keypad_enter_chooses", keypadEnterChooses, true},
    {"alt_tab_opens_nothing", altTabOpensNothing, true},
    {"escape_from_menu_leaves_arrows_to_ship", escapeFromMenuLeavesArrowsToShip},
    {"keys_work_in_mouse_opened_menu", keysWorkInMouseOpenedMenu},
    {"menu_keys_open_text_box_menu", menuKeysOpenTextBoxMenu, true},
    {"sigterm_ends", signalEnds<SIGTERM>},
    {"sigint_ends", signalEnds<SIGINT>},
    {"sighup_ends", signalEnds<SIGHUP>},
    {"sigterm_ends_when_started_blocked", signalEnds<SIGTERM>, false, true},
    {"menu_starts_round", menuStartsRound},
    {"pause_holds_round", pauseHoldsRound},
    {"p_key_pauses_round", pKeyPausesRound},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: xvfb_checks CHECK PROGRAM [SCALE]\n";
        return 2;
    }
    const int scale = argc == 4 ? std::atoi(argv[3]) : 1;
    for (const ProgramCheck& check : ProgramChecks) {
        if (std::strcmp(check.name, argv[1]) != 0) {
            continue;
        }
        try {
            check.run(argv[2]);
        } catch (const std::exception& failure) {
            std::cerr << argv[1] << ": " << failure.what() << '\n';
            return 1;
        }
        return 0;
    }
    for (const Check& check : Checks) {
        if (std::strcmp(check.name, argv[1]) != 0) {
            continue;
        }
        try {
            Game game(argv[2], scale, check.underWindowManager, {}, check.signalsBlocked);
            check.run(game);
        } catch (const std::exception& failure) {
            std::cerr << argv[1] << ": " << failure.what() << '\n';
            return 1;
        }
        return 0;
    }
    std::cerr << "xvfb_checks: no check named " << argv[1] << '\n';
    return 2;
}
