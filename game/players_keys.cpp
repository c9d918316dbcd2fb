// SPDX-License-Identifier: MIT
// The player's own keys, which change nothing in play: one turns the sound cues on or off,
// for any player, with a screen reader or without; one says the score and the state of
// play. Both answer in words a listening screen reader says, wherever the keys are.
#include "game/game_window.h"

#include <vector>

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
    std::vector<ui::Sentence> words = {{"Score %1.", int(Score)},
                                       {RoundWords(paused ? int(BombCount) : running, paused)}};
    if (lblLose.visible()) {
        words.push_back({"You Lose."});
    }
    frmMain.sayInTurn(words);
}

// How a round of that many bombs is named to the player, a whole sentence, in a pause or not.
const char* GameWindow::RoundWords(int bombs, bool paused) {
    static const char* const Going[] = {"No round.", "One bomb round.", "Two bomb round.",
                                        "Three bomb round."};
    static const char* const Paused[] = {"No round, paused.", "One bomb round, paused.",
                                         "Two bomb round, paused.", "Three bomb round, paused."};
    const int index = bombs >= 1 && bombs <= 3 ? bombs : 0;
    return paused ? Paused[index] : Going[index];
}

} // namespace game
