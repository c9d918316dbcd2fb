// SPDX-License-Identifier: MIT
#include "script/state_dump.h"

#include "script/roster.h"

#include "game/game_view.h"

#include <array>
#include <charconv>

namespace script {

// Writes the game's state to a stream as plain text, one name and value per line. dumpState prints
// the time, then walks the window table and calls the dump function of each window that has been
// made. The window dumpers read the game view without changing it and share small helpers that fix
// how floats, quoted texts, flags, sprites and timers are spelled.
std::string formatTwips(float value) {
    std::array<char, 32> buffer{};
    // With no format given, to_chars picks the shorter of plain and exponent notation, so 1200
    // gives "1200" but 100000 gives "1e+05". No float needs 32 characters in this form, so the
    // result's error code is not looked at.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string textInDumpQuotes(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        // Escaping the backslash as well as the quote keeps the closing quote unambiguous: a"b\c
        // comes out as "a\"b\\c".
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

namespace {

const char* flag(bool value) {
    return value ? "True" : "False";
}

void dumpSprite(std::ostream& out, const char* name, const ui::Sprite& sprite) {
    out << name << ".Left " << formatTwips(sprite.left()) << '\n';
    out << name << ".Top " << formatTwips(sprite.top()) << '\n';
}

void dumpTimer(std::ostream& out, const char* name, const core::Timer& timer) {
    out << name << ".Enabled " << flag(timer.enabled()) << '\n';
}

} // namespace

void dumpGameWindow(std::ostream& out, const game::GameView& g) {
    dumpSprite(out, "picShip", g.picShip);
    dumpSprite(out, "imgBomb1", g.imgBomb1);
    dumpSprite(out, "imgBomb2", g.imgBomb2);
    dumpSprite(out, "imgBomb3", g.imgBomb3);
    dumpSprite(out, "imgLaser", g.imgLaser);
    dumpSprite(out, "imgBang", g.imgBang);
    out << "imgBang.Visible " << flag(g.imgBang.visible()) << '\n';
    dumpSprite(out, "imgBang2", g.imgBang2);
    out << "lblLose.Visible " << flag(g.lblLose.visible()) << '\n';
    out << "lblDisplay.Caption " << textInDumpQuotes(g.lblDisplay.caption()) << '\n';
    out << "mnuPause.Caption " << textInDumpQuotes(g.mnuPause.caption()) << '\n';
    dumpTimer(out, "Timer1", g.Timer1);
    dumpTimer(out, "Timer2", g.Timer2);
    dumpTimer(out, "Timer3", g.Timer3);
    dumpTimer(out, "Timer4", g.Timer4);
    dumpTimer(out, "Timer5", g.Timer5);
    dumpTimer(out, "Timer6", g.Timer6);
    dumpTimer(out, "Timer8", g.Timer8);
    out << "Score " << g.Score << '\n';
    out << "BombCount " << g.BombCount << '\n';
    out << "Bomb1Left " << formatTwips(g.Bomb1Left) << '\n';
    out << "Bomb2Left " << formatTwips(g.Bomb2Left) << '\n';
    out << "Bomb3Left " << formatTwips(g.Bomb3Left) << '\n';
}

void dumpIntroduction(std::ostream& out, const game::GameView& game) {
    // The window pointer is followed without a check, so the caller must know that the window
    // exists.
    const side_windows::IntroductionWindow& intro = *game.frmIntro;
    out << "frmIntro.Visible " << flag(intro.visible()) << '\n';
    out << "frmIntro.TalkIndex " << intro.TalkIndex << '\n';
    // A window object can exist before its controls do; built() is then null and the control lines
    // are left out.
    if (const auto* built = intro.built()) {
        for (int i = 0; i < built->lblTalk.count(); ++i) {
            out << "frmIntro.lblTalk(" << i << ").Visible " << flag(built->lblTalk(i).visible())
                << '\n';
        }
        dumpTimer(out, "frmIntro.Timer1", built->Timer1);
    }
}

void dumpAbout(std::ostream& out, const game::GameView& game) {
    const side_windows::AboutWindow& about = *game.frmAbout;
    out << "frmAbout.Visible " << flag(about.visible()) << '\n';
}

void dumpDifficulty(std::ostream& out, const game::GameView& game) {
    const side_windows::DifficultyWindow& speed = *game.frmSpeed;
    const side_windows::Speed& setting = game.Speed;
    out << "frmSpeed.Visible " << flag(speed.visible()) << '\n';
    if (const auto* built = speed.built()) {
        out << "frmSpeed.txtSpeed.Text " << textInDumpQuotes(built->txtSpeed.text()) << '\n';
    }
    // The level is read from the game's own setting, not from the window, so it is printed even
    // when the controls are not built.
    out << "Speed.DifficultyLevel " << setting.DifficultyLevel << '\n';
}

void dumpState(std::ostream& out, const game::GameView& game, std::int64_t timeMs) {
    out << "time " << timeMs << '\n';
    for (const WindowEntry& window : windows()) {
        // This test must come before the dump, which dereferences the window's pointer.
        if (window.made(game)) {
            window.dump(out, game);
        }
    }
    // The empty line ends the block, keeping successive dumps apart.
    out << '\n';
}

} // namespace script
