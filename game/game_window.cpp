// SPDX-License-Identifier: MIT
// frmMain's layout, the wiring of its events and its start-up sequence. The rules of play
// live in the topic files beside this one.
#include "game/game_window.h"

namespace game {

namespace {

// The play field's outline is the first thing drawn, behind every sprite, so it goes in
// just before imgBomb1.
ui::Window& WithShape2(ui::Window& window) {
    window.addShape(
        {.box = {0, 0, 6855, 6855}, .border = ui::Colour::system(ui::SystemColour::WindowText)});
    return window;
}

} // namespace

// The members are made in the order they are declared: the windowless elements in their
// drawing order, back to front, then the ship above them, the timers, and the menu items.
GameWindow::GameWindow(ui::Application& application)
    : frmMain({.caption = "Drovana",
               .clientWidth = 8010,
               .clientHeight = 6870,
               .background = ui::Colour::system(ui::SystemColour::ButtonFace)}),
      imgBomb1(WithShape2(frmMain).addImage(ui::Picture::Bomb, {1440, 7200, 435, 810})),
      imgBomb2(frmMain.addImage(ui::Picture::Bomb, {2040, 7200, 435, 810})),
      imgBomb3(frmMain.addImage(ui::Picture::Bomb, {2640, 7200, 435, 810})),
      lblLose(frmMain.addLabel({.box = {2400, 1800, 2175, 495},
                                .caption = "You Lose",
                                .font = {.face = "MS Sans Serif", .points = 24, .weight = 400},
                                .text = ui::Colour::rgb(255, 0, 0),
                                // Only the text: a bomb falling behind it stays whole.
                                .opaque = false,
                                .align = ui::Align::Left,
                                .visible = false})),
      imgBang2(frmMain.addImage(ui::Picture::Bang2, {4800, 6960, 1245, 1155})),
      imgBang(frmMain.addImage(ui::Picture::Bang, {3360, 6960, 1230, 1140})),
      imgLaser(frmMain.addImage(ui::Picture::Laser, {720, 7200, 105, 780})),
      // The score labels keep the window's default font and label colours.
      lblExplain(frmMain.addLabel(
          {.box = {4320, 120, 1335, 255}, .caption = "Bombs Destroyed:", .font = {}})),
      lblDisplay(frmMain.addLabel({.box = {5640, 120, 495, 255}, .caption = "", .font = {}})),
      img3(frmMain.addImage(ui::Picture::Building3, {2400, 5520, 840, 1410}, true)),
      img4(frmMain.addImage(ui::Picture::Building4, {3480, 5040, 855, 1890}, true)),
      img5(frmMain.addImage(ui::Picture::Building5, {4680, 5880, 1080, 975})),
      img6(frmMain.addImage(ui::Picture::Building6, {6000, 4080, 840, 2760}, true)),
      img1(frmMain.addImage(ui::Picture::Building1, {0, 4920, 885, 1905}, true)),
      img2(frmMain.addImage(ui::Picture::Building2, {1200, 3720, 855, 3210}, true)),
      picShip(frmMain.addPictureBox(ui::Picture::Ship, ShipStartLeft, ShipStartTop)),
      Timer1(application.scheduler(), RoundTickMs, [this] { OneBombTick(); }),
      Timer2(application.scheduler(), RoundTickMs, [this] { TwoBombTick(); }),
      Timer3(application.scheduler(), RoundTickMs, [this] { ThreeBombTick(); }),
      Timer4(application.scheduler(), Launch2Ms, [this] { LaunchBomb2(); }),
      Timer5(application.scheduler(), Launch3Ms, [this] { LaunchBomb3(); }),
      Timer6(application.scheduler(), BlinkMs, [this] { BlinkExplosion(); }),
      Timer8(application.scheduler(), LaserTickMs, [this] { LaserTick(); }),
      // The menus left to right, each with its items top to bottom.
      mnuReset(frmMain.menuBar().addMenu("mnuFile", "File").addItem("mnuReset", "Reset")),
      mnuOne(mnuFile().addItem("mnuOne", "1 Bomb")), mnuTwo(mnuFile().addItem("mnuTwo", "2 Bombs")),
      mnuThree(mnuFile().addItem("mnuThree", "3 Bombs")),
      mnuPause(mnuFile().addItem("mnuPause", PauseCaption)),
      mnuExit(mnuFile().addItem("mnuExit", "Exit", "Ctrl+Q")),
      mnuSpeed(
          frmMain.menuBar().addMenu("mnuOptions", "Options").addItem("mnuSpeed", "Difficulty")),
      mnuNothingyet(mnuOptions().addItem("mnuNothingyet", "Empty")),
      mnuIntro(frmMain.menuBar().addMenu("mnuHelp", "Help").addItem("mnuIntro", "Introduction")),
      mnuAbout(mnuHelp().addItem("mnuAbout", "About")), application_(application) {
    ConnectEvents();
    DescribeForScreenReaders();
    StartUp();
}

GameWindow::~GameWindow() = default;

// The menus from left to right, as the constructor adds them.
ui::Menu& GameWindow::mnuFile() {
    return *frmMain.menuBar().menus().at(0);
}
ui::Menu& GameWindow::mnuOptions() {
    return *frmMain.menuBar().menus().at(1);
}
ui::Menu& GameWindow::mnuHelp() {
    return *frmMain.menuBar().menus().at(2);
}

// The timers got their handlers when they were made; "Empty" has none, and releasing a key
// does nothing, so neither is connected.
void GameWindow::ConnectEvents() {
    picShip.onKeyDown([this](const ui::KeyEvent& key) { ShipKeyDown(key); });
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
    frmMain.setAccessibleText({"Drovana", "The play field: steer the ship with the arrow keys and "
                                          "fire the laser with the space bar at the bombs."});
    picShip.setAccessibleText(
        {"Ship", "Your ship. The arrow keys move it; the space bar fires the laser."});
    for (ui::Sprite* bomb : {&imgBomb1, &imgBomb2, &imgBomb3}) {
        bomb->setAccessibleText({"Bomb", "A falling bomb: shoot it before it meets the ship."});
    }
    imgLaser.setAccessibleText({"Laser", "Your laser shot, climbing to the top of the field."});
    imgBang.setAccessibleText({"Explosion", "Where a bomb met the ship."});
    imgBang2.setAccessibleText({"Explosion", "Where a bomb met the ship."});
    lblLose.setAccessibleText({"", "A bomb met the ship. Steer it back up with the Up arrow.",
                               ui::LiveRegion::Assertive});
    lblExplain.setAccessibleText({"", "The score beside it counts the bombs shot down."});
    lblDisplay.setAccessibleText({"Score", "Bombs destroyed so far.", ui::LiveRegion::Polite});
    for (ui::Sprite* building : {&img1, &img2, &img3, &img4, &img5, &img6}) {
        building->setAccessibleText({"Building", "A building of the city skyline."});
    }
    mnuFile().setAccessibleText({"File", "Start a round of bombs, pause, reset or exit."});
    mnuOptions().setAccessibleText({"Options", "The difficulty level."});
    mnuHelp().setAccessibleText({"Help", "The introduction and the about box."});
}

void GameWindow::StartUp() {
    frmMain.setOuterTop(0);
    frmMain.setOuterLeft(0);
    picShip.setTop(ShipStartTop);
    picShip.setLeft(ShipStartLeft);
    random_.seed(RandomSeed);
    frmMain.show();
    picShip.setFocus();
}

} // namespace game
