// SPDX-License-Identifier: MIT
// frmMain, the game window: the play field with its sprites and labels, the seven timers
// that drive all motion, the menu bar and the game state. The controls are public, as a
// form's controls are; the rules are its private procedures, one file per topic:
//   ship_and_laser.cpp   keys, ship moves, FireLaser, the laser's flight (Timer8)
//   collisions.cpp       LossTest, HitTest, their sequences, the score, BlinkExplosion
//   bomb_rounds.cpp      OneBombTick, TwoBombTick, ThreeBombTick, falls, respawns, launches
//   menu_commands.cpp    the menu items
//   players_keys.cpp     the player's own keys: the sound cues' switch, the state of play said
#pragma once

#include "core/int16.h"
#include "core/random.h"
#include "core/timer.h"
#include "game/constants.h"
#include "game/game_view.h"
#include "game/sound_cues_switch.h"
#include "side_windows/about_window.h"
#include "side_windows/difficulty_window.h"
#include "side_windows/introduction_window.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/window.h"

#include <memory>
#include <string>

namespace game {

class MainWindowControls;

class GameWindow {
  public:
    // Creates the window with its controls and runs the start-up sequence: window to the
    // screen's top-left corner, ship to 3000, 3000, generator seeded, shown with the ship
    // holding the keyboard focus.
    explicit GameWindow(ui::Application& application);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window first: every control below is made in it. Where each control stands and
    // what is drawn above what is the layout's (field_layout.cpp), not this list's order.
    ui::Window frmMain;

    // Windowless elements; the ship is drawn above them all.
    ui::Sprite& imgBomb1;
    ui::Sprite& imgBomb2;
    ui::Sprite& imgBomb3;
    ui::Label& lblLose;
    ui::Sprite& imgBang2;
    ui::Sprite& imgBang;
    ui::Sprite& imgLaser;
    ui::Label& lblExplain;
    ui::Label& lblDisplay;
    ui::Sprite& img3;
    ui::Sprite& img4;
    ui::Sprite& img5;
    ui::Sprite& img6;
    ui::Sprite& img1;
    ui::Sprite& img2;
    ui::PictureBox& picShip;

    // Timers, made in this order (ticks due at the same moment run in it); their intervals
    // are in constants.h.
    core::Timer Timer1; // OneBombTick
    core::Timer Timer2; // TwoBombTick
    core::Timer Timer3; // ThreeBombTick
    core::Timer Timer4; // LaunchBomb2 (one-shot)
    core::Timer Timer5; // LaunchBomb3 (one-shot)
    core::Timer Timer6; // BlinkExplosion
    core::Timer Timer8; // the laser's flight

    // The menus and their items.
    ui::Menu& mnuFile;
    ui::Menu& mnuOptions;
    ui::Menu& mnuHelp;
    ui::MenuItem& mnuReset;
    ui::MenuItem& mnuOne;
    ui::MenuItem& mnuTwo;
    ui::MenuItem& mnuThree;
    ui::MenuItem& mnuPause;
    ui::MenuItem& mnuExit;
    ui::MenuItem& mnuSpeed;
    ui::MenuItem& mnuNothingyet;
    ui::MenuItem& mnuIntro;
    ui::MenuItem& mnuAbout;

    // Game state.
    core::Twips Bomb1Left = 0; // the Left last chosen for imgBomb1
    core::Twips Bomb2Left = 0;
    core::Twips Bomb3Left = 0;
    core::Int16 Score = 0;     // laser hits so far
    core::Int16 BombCount = 0; // bombs in the round last started from the menu

    // The program-wide setting typed into the difficulty window.
    side_windows::Speed Speed;

    // Whether the sound cues play; the player's key turns them on or off.
    SoundCuesSwitch SoundCues;

    // The side windows' objects, made the first time their item is chosen; null before.
    side_windows::IntroductionWindow* frmIntro() { return frmIntro_.get(); }
    side_windows::AboutWindow* frmAbout() { return frmAbout_.get(); }
    side_windows::DifficultyWindow* frmSpeed() { return frmSpeed_.get(); }
    const side_windows::IntroductionWindow* frmIntro() const { return frmIntro_.get(); }
    const side_windows::AboutWindow* frmAbout() const { return frmAbout_.get(); }
    const side_windows::DifficultyWindow* frmSpeed() const { return frmSpeed_.get(); }

    // The state of play as it stands, to be read and not changed.
    GameView view() const;

  private:
    // Every control is asked of `controls` by its name, so the members' order in this header
    // changes nothing.
    GameWindow(ui::Application& application, MainWindowControls&& controls);
    void ConnectEvents();
    void DescribeForScreenReaders();
    void StartUp();

    // ship_and_laser.cpp
    void ShipKeyDown(const core::KeyEvent& key);
    void FireLaser();
    void MoveShipRight();
    void MoveShipLeft();
    void MoveShipDown();
    void MoveShipUp();
    void LaserTick();

    // collisions.cpp
    bool LossTest(const ui::Sprite& bomb) const;
    bool HitTest(const ui::Sprite& bomb) const;
    void LossSequence(ui::Sprite& bomb);
    void HitSequence(ui::Sprite& bomb);
    void BlinkExplosion();

    // bomb_rounds.cpp
    void OneBombTick();
    void TwoBombTick();
    void ThreeBombTick();
    void LaunchBomb2();
    void LaunchBomb3();
    void FallBomb(ui::Sprite& bomb, const core::Timer* hold);
    bool RespawnBomb(ui::Sprite& bomb, core::Twips& field, const core::Timer* hold);
    void SelectOneBombTick();
    void SelectTwoBombTick();
    void SelectThreeBombTick();

    // menu_commands.cpp
    void mnuReset_Click();
    void mnuOne_Click();
    void mnuTwo_Click();
    void mnuThree_Click();
    void mnuPause_Click();
    void PausePlay();
    void ResumePlay();
    void mnuExit_Click();
    void mnuSpeed_Click();
    void mnuIntro_Click();
    void mnuAbout_Click();
    void DrawBomb1Left();

    // players_keys.cpp
    void ToggleSoundCues();
    void SayHowThePlayGoes();
    static const char* RoundWords(int bombs, bool paused = false);

    ui::Application& application_;
    core::Random random_;
    side_windows::MadeOnFirstShow<side_windows::IntroductionWindow> frmIntro_;
    side_windows::MadeOnFirstShow<side_windows::AboutWindow> frmAbout_;
    side_windows::MadeOnFirstShow<side_windows::DifficultyWindow> frmSpeed_;
};

} // namespace game
