// SPDX-License-Identifier: MIT
#include "script/roster.h"

#include "script/state_dump.h"

#include "game/game_window.h"

#include <algorithm>

namespace script {

namespace {

using game::GameView;
using game::GameWindow;

// The visible window of a side window's object, while it is built.
template <typename Object, typename Frame>
const ui::Window* builtFrame(const Object* object, Frame frame) {
    // Two things can be missing: the object of a window never made, and the form of one not built.
    // Both give null, so the built functions can be called without asking made first.
    const auto* form = object ? object->built() : nullptr;
    return form ? &frame(*form) : nullptr;
}

bool mainMade(const GameView&) {
    return true;
}
const ui::Window* mainBuilt(const GameView& game) {
    // Never null, so the check for a built window before a shot always passes for frmMain.
    return &game.frmMain;
}
void mainClose(GameWindow& game) {
    game.frmMain.pressCloseBox();
}

bool introMade(const GameView& game) {
    return game.frmIntro != nullptr;
}
const ui::Window* introBuilt(const GameView& game) {
    // The lambda returns auto& because builtFrame takes the address of the result, which a copy
    // could not give.
    return builtFrame(
        game.frmIntro, [](const auto& form) -> auto& { return form.frmIntro; });
}
void introClose(GameWindow& game) {
    // The object is used without a test: Runner::close asks introMade first and refuses a window
    // that was never made.
    game.frmIntro()->pressCloseBox();
}

bool aboutMade(const GameView& game) {
    return game.frmAbout != nullptr;
}
const ui::Window* aboutBuilt(const GameView& game) {
    return builtFrame(
        game.frmAbout, [](const auto& form) -> auto& { return form.frmAbout; });
}
void aboutClose(GameWindow& game) {
    game.frmAbout()->pressCloseBox();
}

bool speedMade(const GameView& game) {
    return game.frmSpeed != nullptr;
}
const ui::Window* speedBuilt(const GameView& game) {
    return builtFrame(
        game.frmSpeed, [](const auto& form) -> auto& { return form.frmSpeed; });
}
void speedClose(GameWindow& game) {
    game.frmSpeed()->pressCloseBox();
}

const WindowEntry Windows[] = {
    {"frmMain", mainMade, mainBuilt, mainClose, dumpGameWindow},
    {"frmIntro", introMade, introBuilt, introClose, dumpIntroduction},
    {"frmAbout", aboutMade, aboutBuilt, aboutClose, dumpAbout},
    {"frmSpeed", speedMade, speedBuilt, speedClose, dumpDifficulty},
};

template <typename Entry>
const Entry* findByName(std::span<const Entry> entries, std::string_view name) {
    // The whole name must match, case included: "frmAbout.cmdOk" finds its row, "cmdOk" gives
    // null.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const Entry& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

// The windows the controls belong to, by name, so reordering the table cannot bind a
// control to another window.
const WindowEntry& AboutEntry = *findByName<WindowEntry>(Windows, "frmAbout");
// The lookup is dereferenced untested, so this name must change together with its row. Windows
// stands above these references and Controls below them, as each is initialized from the one
// before.
const WindowEntry& SpeedEntry = *findByName<WindowEntry>(Windows, "frmSpeed");

// The controls of the side windows' built windows.
Control aboutOk(GameWindow& game) {
    // Needs the object and its built form; builtControl and controlName both test
    // entry.window.built before calling find.
    return &game.frmAbout()->built()->cmdOk;
}
Control speedOk(GameWindow& game) {
    return &game.frmSpeed()->built()->Command1;
}
Control speedText(GameWindow& game) {
    // The member's type picks the variant's alternative, by which builtControl refuses a command
    // meant for the other kind.
    return &game.frmSpeed()->built()->txtSpeed;
}

// Recordings hold these names, so renaming one makes earlier recordings fail to load. A name can
// hold no blank, since commands split their argument there.
const ControlEntry Controls[] = {
    {"frmAbout.cmdOk", AboutEntry, aboutOk},
    {"frmSpeed.Command1", SpeedEntry, speedOk},
    {"frmSpeed.txtSpeed", SpeedEntry, speedText},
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
