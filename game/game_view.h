// SPDX-License-Identifier: MIT
// The game window's state of play as a reader sees it: every control, timer and field that
// the state shows, each through a const reference or by value, so that a reader such as the
// script tool's state dump cannot move a sprite or start a timer.
#pragma once

#include "core/int16.h"
#include "core/timer.h"
#include "game/sound_cues_switch.h"
#include "side_windows/about_window.h"
#include "side_windows/difficulty_window.h"
#include "side_windows/introduction_window.h"
#include "side_windows/speed.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/window.h"

namespace game {

struct GameView {
    const ui::Window& frmMain;
    const ui::PictureBox& picShip;
    const ui::Sprite& imgBomb1;
    const ui::Sprite& imgBomb2;
    const ui::Sprite& imgBomb3;
    const ui::Sprite& imgLaser;
    const ui::Sprite& imgBang;
    const ui::Sprite& imgBang2;
    const ui::Label& lblLose;
    const ui::Label& lblDisplay;
    const ui::MenuItem& mnuPause;
    const core::Timer& Timer1;
    const core::Timer& Timer2;
    const core::Timer& Timer3;
    const core::Timer& Timer4;
    const core::Timer& Timer5;
    const core::Timer& Timer6;
    const core::Timer& Timer8;
    core::Twips Bomb1Left;
    core::Twips Bomb2Left;
    core::Twips Bomb3Left;
    core::Int16 Score;
    core::Int16 BombCount;
    const side_windows::Speed& Speed;
    const SoundCuesSwitch& SoundCues;
    // The side windows' objects; null before their item was first chosen.
    const side_windows::IntroductionWindow* frmIntro;
    const side_windows::AboutWindow* frmAbout;
    const side_windows::DifficultyWindow* frmSpeed;
};

} // namespace game
