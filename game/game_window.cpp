// SPDX-License-Identifier: MIT
// frmMain's controls, taken from its layout (game/field_layout.cpp), the wiring of their
// events and the window's start-up sequence. The rules of play live in the topic files
// beside this one.
#include "game/game_window.h"

#include "game/field_layout.h"

#include <memory>

namespace game {

// Builds the game window and wires it to the rest of the program. This constructor hands the
// private one a MainWindowControls that refers to frmMain before frmMain exists, so nothing may be
// looked up through it until frmMain is made. The private one binds each control by name and gives
// each timer its tick procedure; its body then connects events, sets the screen reader texts and
// runs StartUp, so the window is shown only when keys and menus already have handlers. From then
// on control comes in through timers, keys and menu items, while view() lets a reader look on.
GameWindow::GameWindow(ui::Application& application)
    : GameWindow(application, MainWindowControls(frmMain)) {}

// frmMain is made first; the first control asked for builds every control of the layout in
// its drawing order and tab order, whatever order the members are declared in.
GameWindow::GameWindow(ui::Application& application, MainWindowControls&& controls)
    : frmMain(MainWindowLayout()), imgBomb1(controls.image("imgBomb1")),
      imgBomb2(controls.image("imgBomb2")), imgBomb3(controls.image("imgBomb3")),
      lblLose(controls.label("lblLose")), imgBang2(controls.image("imgBang2")),
      imgBang(controls.image("imgBang")), imgLaser(controls.image("imgLaser")),
      lblExplain(controls.label("lblExplain")), lblDisplay(controls.label("lblDisplay")),
      img3(controls.image("img3")), img4(controls.image("img4")), img5(controls.image("img5")),
      img6(controls.image("img6")), img1(controls.image("img1")), img2(controls.image("img2")),
      picShip(controls.pictureBox("picShip")),
      Timer1(application.scheduler(), RoundTickMs, [this] { OneBombTick(); }),
      Timer2(application.scheduler(), RoundTickMs, [this] { TwoBombTick(); }),
      Timer3(application.scheduler(), RoundTickMs, [this] { ThreeBombTick(); }),
      Timer4(application.scheduler(), Launch2Ms, [this] { LaunchBomb2(); }),
      Timer5(application.scheduler(), Launch3Ms, [this] { LaunchBomb3(); }),
      Timer6(application.scheduler(), BlinkMs, [this] { BlinkExplosion(); }),
      Timer8(application.scheduler(), LaserTickMs, [this] { LaserTick(); }),
      mnuFile(controls.menu("mnuFile")), mnuOptions(controls.menu("mnuOptions")),
      mnuHelp(controls.menu("mnuHelp")), mnuReset(controls.menuItem("mnuReset")),
      mnuOne(controls.menuItem("mnuOne")), mnuTwo(controls.menuItem("mnuTwo")),
      mnuThree(controls.menuItem("mnuThree")), mnuPause(controls.menuItem("mnuPause")),
      mnuExit(controls.menuItem("mnuExit")), mnuSpeed(controls.menuItem("mnuSpeed")),
      mnuNothingyet(controls.menuItem("mnuNothingyet")), mnuIntro(controls.menuItem("mnuIntro")),
      mnuAbout(controls.menuItem("mnuAbout")), application_(application), frmIntro_([&application] {
          // Runs after the constructor has returned, when the introduction is first asked for; the
          // capture refers to the caller's Application itself, which therefore has to outlive this
          // window.
          return std::make_unique<side_windows::IntroductionWindow>(application.scheduler());
      }),
      frmAbout_([] { return std::make_unique<side_windows::AboutWindow>(); }),
      frmSpeed_([this] { return std::make_unique<side_windows::DifficultyWindow>(Speed); }) {
    ConnectEvents();
    DescribeForScreenReaders();
    StartUp();
}

// Members go in reverse order of declaration: the side windows first, then the timers, whose
// handlers capture this, and frmMain, in which the controls were made, last.
GameWindow::~GameWindow() = default;

// A view that is kept shows controls, timers, Speed and SoundCues as they are now, since it refers
// to them. The three Left values, Score, BombCount and the side window pointers are copies: a view
// taken at Score 4 still says 4 after the next hit, and a pointer that was null stays null once
// that window is made. No view may outlive the window.
GameView GameWindow::view() const {
    return {.frmMain = frmMain,
            .picShip = picShip,
            .imgBomb1 = imgBomb1,
            .imgBomb2 = imgBomb2,
            .imgBomb3 = imgBomb3,
            .imgLaser = imgLaser,
            .imgBang = imgBang,
            .imgBang2 = imgBang2,
            .lblLose = lblLose,
            .lblDisplay = lblDisplay,
            .mnuPause = mnuPause,
            .Timer1 = Timer1,
            .Timer2 = Timer2,
            .Timer3 = Timer3,
            .Timer4 = Timer4,
            .Timer5 = Timer5,
            .Timer6 = Timer6,
            .Timer8 = Timer8,
            .Bomb1Left = Bomb1Left,
            .Bomb2Left = Bomb2Left,
            .Bomb3Left = Bomb3Left,
            .Score = Score,
            .BombCount = BombCount,
            .Speed = Speed,
            .SoundCues = SoundCues,
            .frmIntro = frmIntro(),
            .frmAbout = frmAbout(),
            .frmSpeed = frmSpeed()};
}

// The timers got their handlers when they were made; "Empty" has none, and releasing a key
// does nothing, so neither is connected.
void GameWindow::ConnectEvents() {
    // Keys are heard on the ship, not on frmMain, so they depend on picShip having the focus that
    // StartUp gives it. Like the handlers below, this one captures this, so the window must stay
    // at one address.
    picShip.onKeyDown([this](const core::KeyEvent& key) { ShipKeyDown(key); });
    mnuReset.onChosen([this] { mnuReset_Click(); });
    mnuOne.onChosen([this] { mnuOne_Click(); });
    mnuTwo.onChosen([this] { mnuTwo_Click(); });
    mnuThree.onChosen([this] { mnuThree_Click(); });
    mnuPause.onChosen([this] { mnuPause_Click(); });
    mnuExit.onChosen([this] { mnuExit_Click(); });
    mnuSpeed.onChosen([this] { mnuSpeed_Click(); });
    mnuIntro.onChosen([this] { mnuIntro_Click(); });
    mnuAbout.onChosen([this] { mnuAbout_Click(); });
    // Closing the game window ends the whole program, side windows and all.
    frmMain.onCloseBox([this] { application_.endProgram(); });
}

// What a screen reader tells the player of each thing on the field.
void GameWindow::DescribeForScreenReaders() {
    frmMain.setAccessibleText(
        {"Drovana", "The play field: steer the ship with the arrow keys and fire the laser with "
                    "the space bar at the bombs. F10, or Alt pressed and released alone, opens "
                    "the menus."});
    picShip.setAccessibleText(
        {"Ship", "Your ship. The arrow keys move it; the space bar fires the laser. S turns the "
                 "sound cues on or off; H tells the score and the state of play."});
    // The sprites are reference members, which an initializer list cannot hold as references,
    // hence the pointers. All three bombs get the same words, so the text alone does not tell them
    // apart.
    for (ui::Sprite* bomb : {&imgBomb1, &imgBomb2, &imgBomb3}) {
        bomb->setAccessibleText({"Bomb", "A falling bomb: shoot it before it meets the ship."});
    }
    imgLaser.setAccessibleText({"Laser", "Your laser shot, climbing to the top of the field."});
    imgBang.setAccessibleText({"Explosion", "Where a bomb met the ship."});
    imgBang2.setAccessibleText({"Explosion", "Where a bomb met the ship."});
    // The advice holds because MoveShipUp tests only the upper bound: a ship parked below the
    // field climbs one StepSize with each key press.
    lblLose.setAccessibleText(
        {.name = "",
         .description = "A bomb met the ship. Steer it back up with the Up arrow.",
         .announced = true});
    lblExplain.setAccessibleText({"", "The score beside it counts the bombs shot down."});
    lblDisplay.setAccessibleText(
        {.name = "Score", .description = "Bombs destroyed so far.", .announced = true});
    for (ui::Sprite* building : {&img1, &img2, &img3, &img4, &img5, &img6}) {
        building->setAccessibleText({"Building", "A building of the city skyline."});
    }
    mnuFile.setAccessibleText({"File", "Start a round of bombs, pause, reset or exit."});
    mnuOptions.setAccessibleText({"Options", "The difficulty level."});
    mnuHelp.setAccessibleText({"Help", "The introduction and the about box."});
}

// Window and ship take their places before show(), so they are not seen jumping there. No timer is
// enabled here; bombs start to fall only after a round command.
void GameWindow::StartUp() {
    frmMain.setOuterTop(0);
    frmMain.setOuterLeft(0);
    // mnuReset_Click uses the same two constants, so a reset brings the ship back to exactly this
    // place.
    picShip.setTop(ShipStartTop);
    picShip.setLeft(ShipStartLeft);
    // Must come before the first DrawBomb1Left. The same seed gives the same series of draws in
    // each run, and mnuReset_Click does not seed again, so a round after a reset goes on with the
    // next number of the series.
    random_.seed(RandomSeed);
    frmMain.show();
    picShip.setFocus();
}

} // namespace game
