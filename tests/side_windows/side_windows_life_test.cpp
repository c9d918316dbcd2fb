// SPDX-License-Identifier: MIT
// What the scripts cannot see of the side windows: where the keyboard focus is when a
// window opens and where Tab takes it, and that showing a window again brings back the one
// window it built, until the close box destroys it. The side windows are the game's own,
// made by its menu items.
#include "tests/support/game_fixture.h"

#include "ui/automation.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr int TabKey = 9;

// One side window as the test drives it; `pressOk` is empty for a window without "Ok".
struct SideWindow {
    std::function<void()> show;
    std::function<void()> pressOk;
    std::function<void()> pressCloseBox;
    std::function<const void*()> built;
    std::function<bool()> visible;
};

// Every side window shows, hides and is closed alike (side_windows::SideWindow); only the
// control that is its "Ok" differs.
template <typename Window> SideWindow driverOf(Window& window, std::function<void()> pressOk) {
    return {[&window] { window.Show(); }, std::move(pressOk), [&window] { window.pressCloseBox(); },
            [&window] { return static_cast<const void*>(window.built()); },
            [&window] { return window.visible(); }};
}

SideWindow driverOf(side_windows::IntroductionWindow& window) {
    return driverOf(window, {});
}

SideWindow driverOf(side_windows::AboutWindow& window) {
    return driverOf(window, [&window] { window.built()->cmdOk.click(); });
}

SideWindow driverOf(side_windows::DifficultyWindow& window) {
    return driverOf(window, [&window] { window.built()->Command1.click(); });
}

} // namespace

class SideWindowsLifeTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_ = std::make_unique<tests::GameFixture>(); }
    void cleanup() { fixture_.reset(); }

    void aboutOpensWithOkFocusedAndTakesItBackWhenShownAgain();
    void difficultyOpensWithTextBoxFocusedAndTabReachesOk();
    void showingAgainKeepsTheBuiltWindow_data();
    void showingAgainKeepsTheBuiltWindow();
    void aMegabytePastedIsKeptToTheBound();
    void keysPressTheFocusedOk_data();
    void keysPressTheFocusedOk();

  private:
    game::GameWindow& game() { return fixture_->game(); }
    // Lets the window system deliver what showing and activating a window queued.
    void settle() { fixture_->settle(); }
    // The side window's object, made (and its window shown) by its menu item.
    side_windows::IntroductionWindow& introduction() {
        game().mnuIntro.choose();
        return *game().frmIntro();
    }
    side_windows::AboutWindow& about() {
        game().mnuAbout.choose();
        return *game().frmAbout();
    }
    side_windows::DifficultyWindow& difficulty() {
        game().mnuSpeed.choose();
        return *game().frmSpeed();
    }

    std::unique_ptr<tests::GameFixture> fixture_;
};

void SideWindowsLifeTest::aboutOpensWithOkFocusedAndTakesItBackWhenShownAgain() {
    side_windows::AboutWindow& box = about();
    settle();
    QVERIFY2(box.built()->cmdOk.hasFocus(), "Ok holds the focus when the about box opens");

    difficulty();
    settle();
    QVERIFY(!box.built()->cmdOk.hasFocus());
    about();
    settle();
    QVERIFY2(box.built()->cmdOk.hasFocus(), "showing the shown about box activates it");
}

void SideWindowsLifeTest::difficultyOpensWithTextBoxFocusedAndTabReachesOk() {
    const auto& built = *difficulty().built();
    settle();
    QVERIFY2(built.txtSpeed.hasFocus(), "the player can type at once");

    // The window object lends its built window read-only; a key press is the player's act.
    ui::pressKey(const_cast<ui::Window&>(built.frmSpeed), {.keyCode = TabKey});
    QVERIFY2(built.Command1.hasFocus(), "Tab moves from the text box to Ok");
}

// The box holds as much as a one-line box of the toolkit does (every edit of it is written
// whole on one line of a recording); a megabyte pasted keeps its first MaxLength
// characters, typing at the bound adds nothing, "Ok" takes it without changing the level,
// and the game goes on.
void SideWindowsLifeTest::aMegabytePastedIsKeptToTheBound() {
    game().Speed.DifficultyLevel = 4;
    side_windows::DifficultyWindow& window = difficulty();
    const std::string megabyte(1 << 20, '7');
    const std::size_t bound = ui::TextBox::MaxLength;
    window.built()->txtSpeed.typeText(megabyte);
    window.built()->txtSpeed.typeText("x");
    QCOMPARE(window.built()->txtSpeed.text(), megabyte.substr(0, bound));
    window.built()->Command1.click();
    QVERIFY(!window.visible());
    QCOMPARE(int(game().Speed.DifficultyLevel), 4);
    difficulty();
    QCOMPARE(window.built()->txtSpeed.text().size(), bound);
}

void SideWindowsLifeTest::showingAgainKeepsTheBuiltWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("introduction") << QStringLiteral("introduction");
    QTest::newRow("about") << QStringLiteral("about");
    QTest::newRow("difficulty") << QStringLiteral("difficulty");
}

void SideWindowsLifeTest::showingAgainKeepsTheBuiltWindow() {
    QFETCH(QString, window);
    const SideWindow side = window == "introduction" ? driverOf(introduction())
                            : window == "about"      ? driverOf(about())
                                                     : driverOf(difficulty());

    side.show();
    const void* const first = side.built();
    QVERIFY(first != nullptr);
    side.show();
    QVERIFY2(side.built() == first, "showing a shown window builds no second one");

    if (side.pressOk) {
        side.pressOk();
        QVERIFY2(!side.visible() && side.built() == first, "Ok hides the window, not destroys");
        side.show();
        QVERIFY2(side.visible() && side.built() == first, "the hidden window shows again");
    }

    side.pressCloseBox();
    QVERIFY2(side.built() == nullptr, "the close box destroys the window");
    side.pressCloseBox();
    side.show();
    QVERIFY2(side.visible() && side.built() != nullptr, "showing builds the window again");
}

// Space, Enter and the keypad's Enter each press the focused "Ok", as on every desktop.
void SideWindowsLifeTest::keysPressTheFocusedOk_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* window : {"about", "difficulty"}) {
        QTest::addRow("%s, Space", window) << window << int(Qt::Key_Space) << 0;
        QTest::addRow("%s, Enter", window) << window << int(Qt::Key_Return) << 0;
        QTest::addRow("%s, keypad Enter", window)
            << window << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void SideWindowsLifeTest::keysPressTheFocusedOk() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const SideWindow side = window == "about" ? driverOf(about()) : driverOf(difficulty());
    settle();
    const ui::Window* shown = nullptr;
    if (window == "difficulty") {
        const auto& built = *game().frmSpeed()->built();
        built.txtSpeed.typeText("3");
        shown = &built.frmSpeed;
        ui::pressKey(const_cast<ui::Window&>(*shown), {.keyCode = TabKey}); // to Ok
        QVERIFY(built.Command1.hasFocus());
    } else {
        shown = &game().frmAbout()->built()->frmAbout;
        QVERIFY(game().frmAbout()->built()->cmdOk.hasFocus());
    }
    QWidget& widget = shown->widget();
    QApplication::setActiveWindow(&widget);
    QTest::keyClick(widget.focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(!side.visible(), "the key pressed Ok, which hides the window");
    if (window == "difficulty") {
        QCOMPARE(int(game().Speed.DifficultyLevel), 3);
    }
}

QTEST_APPLESS_MAIN(SideWindowsLifeTest)

#include "side_windows_life_test.moc"
