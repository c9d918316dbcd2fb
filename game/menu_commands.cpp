// SPDX-License-Identifier: MIT
// The game's menu commands: start a round of one, two or three bombs, pause and resume,
// reset the field, end the program, and open the side windows. No command looks at the
// state of play before it acts. The game commands confirm what they did in words a
// listening screen reader says ("Paused."), as the rounds' start is otherwise heard only
// through the cues.
#include "game/game_window.h"

#include <string>

namespace game {

// Every round starts with a new place for imgBomb1.
void GameWindow::DrawBomb1Left() {
    Bomb1Left = Twips(random_.next() * BombLeftSpan);
}

// Launches still pending from an earlier round command are left to happen.
void GameWindow::mnuOne_Click() {
    DrawBomb1Left();
    imgBomb2.setTop(ParkedTop);
    imgBomb3.setTop(ParkedTop);
    imgBomb1.setTop(BombEntryTop);
    imgBomb1.setLeft(Bomb1Left);
    SelectOneBombTick();
    BombCount = 1;
    frmMain.say(RoundWords(1));
}

void GameWindow::mnuTwo_Click() {
    DrawBomb1Left();
    imgBomb3.setTop(ParkedTop);
    imgBomb1.setTop(BombEntryTop);
    imgBomb1.setLeft(Bomb1Left);
    imgBomb2.setTop(ParkedTop);
    Timer4.setEnabled(true);
    SelectTwoBombTick();
    BombCount = 2;
    frmMain.say(RoundWords(2));
}

void GameWindow::mnuThree_Click() {
    DrawBomb1Left();
    imgBomb1.setTop(BombEntryTop);
    imgBomb1.setLeft(Bomb1Left);
    imgBomb2.setTop(ParkedTop);
    imgBomb3.setTop(ParkedTop);
    Timer5.setEnabled(true);
    Timer4.setEnabled(true);
    SelectThreeBombTick();
    BombCount = 3;
    frmMain.say(RoundWords(3));
}

// The caption is the pause state; any other caption changes nothing.
void GameWindow::mnuPause_Click() {
    const std::string caption = mnuPause.caption();
    if (caption == PauseCaption) {
        PausePlay();
    } else if (caption == UnpauseCaption) {
        ResumePlay();
    }
}

// The launches and the blink go on, and the keyboard still acts; the laser is held where
// it is.
void GameWindow::PausePlay() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    Timer8.setEnabled(false);
    mnuPause.setCaption(UnpauseCaption);
    frmMain.say("Paused.");
}

// Picks up the round last started from the menu; a held laser stays held until the next
// shot.
void GameWindow::ResumePlay() {
    if (BombCount == 1) {
        Timer1.setEnabled(true);
    } else if (BombCount == 2) {
        Timer2.setEnabled(true);
    } else if (BombCount == 3) {
        Timer3.setEnabled(true);
    }
    mnuPause.setCaption(PauseCaption);
    frmMain.say("Going on.");
}

// Clears the field but keeps the score, the laser and the pause state.
void GameWindow::mnuReset_Click() {
    Timer6.setEnabled(false);
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    Timer4.setEnabled(false);
    Timer5.setEnabled(false);
    imgBomb1.setTop(ParkedTop);
    imgBomb2.setTop(ParkedTop);
    imgBomb3.setTop(ParkedTop);
    imgBang.setTop(ParkedTop);
    imgBang2.setTop(ParkedTop);
    lblLose.setVisible(false);
    picShip.setTop(ShipStartTop);
    picShip.setLeft(ShipStartLeft);
    frmMain.say("Reset.");
}

void GameWindow::mnuExit_Click() {
    application_.endProgram();
}

// Each side window's object is made the first time its item is chosen and kept to the end.
void GameWindow::mnuSpeed_Click() {
    frmSpeed_.Show();
}

void GameWindow::mnuIntro_Click() {
    frmIntro_.Show();
}

void GameWindow::mnuAbout_Click() {
    frmAbout_.Show();
}

} // namespace game
