// SPDX-License-Identifier: MIT
#include "script/roster.h"

#include "script/state_dump.h"

#include "game/game_window.h"

#include <algorithm>

namespace script {

namespace {

using game::GameWindow;
using side_windows::AboutWindow;
using side_windows::DifficultyWindow;
using side_windows::IntroductionWindow;

// A side window: Object is the game window's accessor of its object, Frame the member of
// its built window that is the window itself.
template <auto Object, auto Frame>
constexpr WindowEntry sideWindow(std::string_view name,
                                 void (*dump)(std::ostream&, const GameWindow&)) {
    return {name, [](const GameWindow& game) { return (game.*Object)() != nullptr; },
            [](const GameWindow& game) -> const ui::Window* {
                const auto* object = (game.*Object)();
                const auto* built = object ? object->built() : nullptr;
                return built ? &(built->*Frame) : nullptr;
            },
            [](GameWindow& game) { (game.*Object)()->pressCloseBox(); }, dump};
}

const WindowEntry Windows[] = {
    {"frmMain", [](const GameWindow&) { return true; },
     [](const GameWindow& game) -> const ui::Window* { return &game.frmMain; },
     [](GameWindow& game) { game.frmMain.pressCloseBox(); }, dumpGameWindow},
    sideWindow<&GameWindow::frmIntro, &side_windows::IntroductionForm::frmIntro>("frmIntro",
                                                                                 dumpIntroduction),
    sideWindow<&GameWindow::frmAbout, &side_windows::AboutForm::frmAbout>("frmAbout", dumpAbout),
    sideWindow<&GameWindow::frmSpeed, &side_windows::DifficultyForm::frmSpeed>("frmSpeed",
                                                                               dumpDifficulty),
};

template <typename Entry>
const Entry* findByName(std::span<const Entry> entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const Entry& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

// The windows the controls belong to, by name, so reordering the table cannot bind a
// control to another window.
const WindowEntry& AboutEntry = *findByName<WindowEntry>(Windows, "frmAbout");
const WindowEntry& SpeedEntry = *findByName<WindowEntry>(Windows, "frmSpeed");

// A control of a side window's built window: Object is the game window's accessor of the
// window's object, Find picks the control from the built window.
template <auto Object, auto Find> Control inBuilt(const GameWindow& game) {
    return Find(*(game.*Object)()->built());
}

const ControlEntry Controls[] = {
    {"frmAbout.cmdOk", AboutEntry,
     inBuilt<&GameWindow::frmAbout, [](const auto& w) -> Control { return &w.cmdOk; }>},
    {"frmSpeed.Command1", SpeedEntry,
     inBuilt<&GameWindow::frmSpeed, [](const auto& w) -> Control { return &w.Command1; }>},
    {"frmSpeed.txtSpeed", SpeedEntry,
     inBuilt<&GameWindow::frmSpeed, [](const auto& w) -> Control { return &w.txtSpeed; }>},
};

} // namespace

std::span<const WindowEntry> windows() {
    return Windows;
}

std::span<const ControlEntry> controls() {
    return Controls;
}

const WindowEntry* findWindow(std::string_view name) {
    return findByName<WindowEntry>(Windows, name);
}

const ControlEntry* findControl(std::string_view name) {
    return findByName<ControlEntry>(Controls, name);
}

} // namespace script
