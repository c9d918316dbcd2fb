// SPDX-License-Identifier: MIT
// Reads the game's windows through Qt's accessibility interface, as a screen reader does:
// every control has a name and a description, and the score is told as it changes.
#include "tests/support/game_fixture.h"
#include "ui/window_widget.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Flattens the accessibility tree of a window into a multimap from control name to what a screen
// reader would be told of it, and checks names, roles, descriptions and values there. The walk
// starts in toldOf and recurses in collect. Each test gets a fresh GameFixture from init, and
// tests with a _data partner run once per row. The side windows are opened through the game's own
// menu before they are read.
struct Told {
    QString description;
    QAccessible::Role role;
    QString value;
};

// Every interface below `root`, by name; names told more than once keep the last.
void collect(QAccessibleInterface* node, std::multimap<QString, Told>& into) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        QVERIFY(child);
        // Skipped with its whole subtree, so its text is neither counted nor held to the rule that
        // a control needs a name.
        if (child->role() == QAccessible::Notification) {
            continue; // the window's notification, named by what it says (see below)
        }
        // A multimap, because controls share names: three bombs give three entries under "Bomb",
        // which fieldControls counts.
        into.insert({child->text(QAccessible::Name),
                     {child->text(QAccessible::Description), child->role(),
                      child->text(QAccessible::Value)}});
        collect(child, into);
    }
}

// The window itself is not among the entries, only what lies below it; tests that care about its
// own name ask its interface directly.
std::multimap<QString, Told> toldOf(QWidget& window) {
    std::multimap<QString, Told> told;
    collect(QAccessible::queryAccessibleInterface(&window), told);
    return told;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so a caption set
    // or a window opened in one does not reach the next.
    void init() { session_ = std::make_unique<tests::GameFixture>(); }
    void cleanup() { session_.reset(); }

    void gameWindowIsNamed() {
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(&game().frmMain.widget());
        QCOMPARE(window->text(QAccessible::Name), QString("Drovana"));
        QVERIFY(!window->text(QAccessible::Description).isEmpty());
    }

    void fieldControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("role");
        QTest::newRow("ship") << "Ship" << 1 << int(QAccessible::Graphic);
        QTest::newRow("bombs") << "Bomb" << 3 << int(QAccessible::Graphic);
        QTest::newRow("laser") << "Laser" << 1 << int(QAccessible::Graphic);
        QTest::newRow("explosions") << "Explosion" << 2 << int(QAccessible::Graphic);
        QTest::newRow("buildings") << "Building" << 6 << int(QAccessible::Graphic);
        QTest::newRow("loss message") << "You Lose" << 1 << int(QAccessible::StaticText);
        QTest::newRow("score caption") << "Bombs Destroyed:" << 1 << int(QAccessible::StaticText);
        QTest::newRow("score") << "Score" << 1 << int(QAccessible::StaticText);
    }

    void fieldControls() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, role);
        const auto told = toldOf(game().frmMain.widget());
        const auto [first, last] = told.equal_range(name);
        // The exact count also catches a missing name: its range is empty, so 0 is compared with
        // at least 1 and the loop below cannot pass by checking nothing.
        QCOMPARE(int(std::distance(first, last)), count);
        for (auto it = first; it != last; ++it) {
            QVERIFY2(!it->second.description.isEmpty(), qPrintable(name + " has no description"));
            QCOMPARE(int(it->second.role), role);
        }
    }

    void nothingUnnamed() {
        for (const auto& [name, told] : toldOf(game().frmMain.widget())) {
            QVERIFY2(!name.isEmpty(), qPrintable("a control of role " + QString::number(told.role) +
                                                 " has no name"));
        }
    }

    void menusAreNamedAndListTheirItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        // The first value is the QMenu's object name, not its caption; the items stand in the
        // order the menu lists them.
        QTest::newRow("File") << "mnuFile" << QStringList{"Reset",   "1 Bomb", "2 Bombs",
                                                          "3 Bombs", "Pause",  "Exit"};
        QTest::newRow("Options") << "mnuOptions" << QStringList{"Difficulty", "Empty"};
        QTest::newRow("Help") << "mnuHelp" << QStringList{"Introduction", "About"};
    }

    void menusAreNamedAndListTheirItems() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        auto* widget = game().frmMain.widget().findChild<QMenu*>(menu);
        QVERIFY(widget);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(!told->text(QAccessible::Name).isEmpty());
        QVERIFY(!told->text(QAccessible::Description).isEmpty());
        QStringList names;
        for (int i = 0; i < told->childCount(); ++i) {
            names << told->child(i)->text(QAccessible::Name);
        }
        // Compares order and length as well as names, so an added, dropped or moved item fails.
        QCOMPARE(names, items);
    }

    void scoreIsToldAsItChanges() {
        // Set on the label directly, without playing: the name must stay "Score" while the caption
        // comes through as the value.
        game().lblDisplay.setCaption("7");
        const auto told = toldOf(game().frmMain.widget());
        QCOMPARE(told.find("Score")->second.value, QString("7"));
    }

    void parkedSpritesAreOffscreen() {
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(&game().frmMain.widget());
        // Counts the bombs met, so that the test fails if the walk finds none to check.
        int parked = 0;
        // A std::function, since the lambda calls itself through the variable. Told holds no state
        // flags, so toldOf cannot serve here.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (child->text(QAccessible::Name) == "Bomb") {
                    QVERIFY(child->state().offscreen);
                    ++parked;
                }
                walk(child);
            }
        };
        walk(window);
        QCOMPARE(parked, 3);
    }

    void sideWindowsTellEveryControl_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("About") << "About" << QStringList{"About", "Ok"};
        QTest::newRow("Difficulty")
            << "Difficulty" << QStringList{"Emblem", "Difficulty level", "Ok"};
        QTest::newRow("Introduction")
            << "Introduction" << QStringList{"The Year was 2004...", "of what I can do"};
    }

    void sideWindowsTellEveryControl() {
        QFETCH(QString, item);
        QFETCH(QStringList, names);
        game().frmMain.menuBar().findByCaption(item.toStdString())->choose();
        QWidget* window = sideWindow(item);
        QVERIFY(window);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(window);
        QVERIFY(!told->text(QAccessible::Name).isEmpty());
        QVERIFY(!told->text(QAccessible::Description).isEmpty());
        const auto controls = toldOf(*window);
        // These names are the least that must be there; further controls are allowed, but the loop
        // below still requires a name and a description of them.
        for (const QString& name : names) {
            QVERIFY2(controls.count(name) > 0, qPrintable(name + " is not told"));
        }
        for (const auto& [name, control] : controls) {
            QVERIFY2(!name.isEmpty() && !control.description.isEmpty(),
                     qPrintable("\"" + name + "\" lacks a name or a description"));
        }
    }

  private:
    // An item other than "About" and "Difficulty" gets the introduction window, so a row for a new
    // window needs a branch here.
    QWidget* sideWindow(const QString& item) {
        if (item == "About") {
            return &game().frmAbout()->built()->frmAbout.widget();
        }
        if (item == "Difficulty") {
            return &game().frmSpeed()->built()->frmSpeed.widget();
        }
        return &game().frmIntro()->built()->frmIntro.widget();
    }

    game::GameWindow& game() { return session_->game(); }
    std::unique_ptr<tests::GameFixture> session_;
};

// Creates no application object in main; the fixture has to bring what widgets need.
QTEST_APPLESS_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
