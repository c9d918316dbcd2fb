// SPDX-License-Identifier: MIT
// The player's own keys, which change nothing in play: one turns the sound cues on or off,
// for any player, with a screen reader or without; one says the score and the state of
// play. Both answer in words a listening screen reader says, wherever the keys are.
#include "game/game_window.h"

namespace game {

void GameWindow::ToggleSoundCues() {
    SoundCues.choose(!SoundCues.on());
    frmMain.say(SoundCues.on() ? "Sound cues on." : "Sound cues off.");
}

// The round is the one whose tick runs, or, in a pause, the one Unpause would pick up;
// after Reset none runs until the next round command.
void GameWindow::SayHowThePlayGoes() {
    const bool paused = mnuPause.caption() == UnpauseCaption;
    const int running = Timer1.enabled() ? 1 : Timer2.enabled() ? 2 : Timer3.enabled() ? 3 : 0;
    std::string words = "Score " + std::to_string(int(Score)) + ". ";
    words += RoundWords(paused ? int(BombCount) : running);
    words += paused ? ", paused." : ".";
    words += lblLose.visible() ? " You Lose." : "";
    frmMain.say(words);
}

// How a round of that many bombs is named to the player, without a stop.
std::string GameWindow::RoundWords(int bombs) {
    switch (bombs) {
    case 1:
        return "One bomb round";
    case 2:
        return "Two bomb round";
    case 3:
        return "Three bomb round";
    default:
        return "No round";
    }
}

} // namespace game
