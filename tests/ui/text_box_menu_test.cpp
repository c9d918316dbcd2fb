// SPDX-License-Identifier: MIT
// The difficulty window's text box opens the classic desktop's edit menu, not the
// desktop's own: from the right mouse button, the Menu key and Shift+F10, one menu at a
// time, its items "&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All" with the
// classic shortcuts, each enabled when it would act, each doing what it says, and each
// an accessible menu item. (Its pixels on every desktop: tests/screenshots.)
#include "tests/support/game_fixture.h"
#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/window_widget.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// What a menu shows, an item a line: its caption and shortcut, "-" for a separator.
QStringList itemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + " " + action->shortcut().toString());
    }
    return items;
}

// The enabled items, by caption.
QStringList enabledOf(const QMenu& menu) {
    QStringList enabled;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            enabled << action->text();
        }
    }
    return enabled;
}

QList<QMenu*> openMenus(const QLineEdit& box) {
    QList<QMenu*> open;
    for (QMenu* menu : box.findChildren<QMenu*>()) {
        if (menu->isVisible()) {
            open << menu;
        }
    }
    return open;
}

QAction* item(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text() == caption) {
            return action;
        }
    }
    return nullptr;
}

enum class Opening { RightClick, MenuKey, ShiftF10 };

} // namespace

Q_DECLARE_METATYPE(Opening)

class TextBoxMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        session_ = std::make_unique<tests::GameFixture>();
        session_->game().mnuSpeed.choose();
        session_->settle();
        box_ = session_->game().frmSpeed()->built()->frmSpeed.widget().findChild<QLineEdit*>();
        QVERIFY(box_);
        box_->setFocus();
        QApplication::clipboard()->clear();
    }

    void cleanup() {
        box_ = nullptr;
        session_.reset();
    }

    void opensTheClassicMenuOnce_data() {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("the right mouse button") << Opening::RightClick;
        QTest::newRow("the Menu key") << Opening::MenuKey;
        QTest::newRow("Shift+F10") << Opening::ShiftF10;
    }

    void opensTheClassicMenuOnce() {
        QFETCH(Opening, opening);
        QMenu& menu = open(opening);
        const QStringList expected = {
            "&Undo Ctrl+Z",  "-",           "Cu&t Ctrl+X", "&Copy Ctrl+C",
            "&Paste Ctrl+V", "&Delete Del", "-",           "Select &All Ctrl+A"};
        QCOMPARE(itemsOf(menu), expected);
        // In the game's colours and font, whatever the desktop's.
        QCOMPARE(menu.palette().color(QPalette::Window),
                 ui::detail::standardSchemePalette().color(QPalette::Window));
        QCOMPARE(menu.palette().color(QPalette::Highlight),
                 ui::detail::standardSchemePalette().color(QPalette::Highlight));
        QCOMPARE(menu.font(), ui::detail::defaultFont());
        // The X server sends the Menu key as a request for the menu too: still one menu.
        QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                box_->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(box_, &again);
        QCOMPARE(openMenus(*box_).size(), 1);
    }

    // Shift with another key types, and F10 alone is the game window's key: neither opens
    // the menu.
    void otherKeysOpenNoMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A";
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "";
        QTest::newRow("Ctrl+Menu") << int(Qt::Key_Menu) << int(Qt::ControlModifier) << "";
    }

    void otherKeysOpenNoMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        // As the keyboard gives it, with the text it types.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
        QApplication::sendEvent(box_, &press);
        session_->settle();
        QCOMPARE(openMenus(*box_).size(), 0);
        QCOMPARE(box_->text(), typed);
    }

    void itemsEnabledWhenTheyWouldAct_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("clipboard");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("empty") << "" << false << false << QStringList();
        QTest::newRow("empty, text to paste") << "" << false << true << QStringList{"&Paste"};
        QTest::newRow("typed, nothing selected")
            << "35" << false << false << QStringList{"&Undo", "Select &All"};
        QTest::newRow("typed, all selected")
            << "35" << true << true << QStringList{"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete"};
    }

    void itemsEnabledWhenTheyWouldAct() {
        QFETCH(QString, text);
        QFETCH(bool, selected);
        QFETCH(bool, clipboard);
        QFETCH(QStringList, enabled);
        if (!text.isEmpty()) {
            QTest::keyClicks(box_, text);
        }
        if (selected) {
            box_->selectAll();
        }
        if (clipboard) {
            QApplication::clipboard()->setText("4");
        }
        QCOMPARE(enabledOf(open(Opening::MenuKey)), enabled);
    }

    void itemsDoWhatTheySay_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");      // left in the box
        QTest::addColumn<QString>("selection"); // then selected in it
        QTest::addColumn<QString>("clipboard"); // then on the clipboard
        // Each starts from "12" typed, "2" selected, and "7" on the clipboard.
        // Undo takes back the typing whole, as one edit.
        QTest::newRow("Undo") << "&Undo"
                              << ""
                              << ""
                              << "7";
        QTest::newRow("Cut") << "Cu&t"
                             << "1"
                             << ""
                             << "2";
        QTest::newRow("Copy") << "&Copy"
                              << "12"
                              << "2"
                              << "2";
        QTest::newRow("Paste") << "&Paste"
                               << "17"
                               << ""
                               << "7";
        QTest::newRow("Delete") << "&Delete"
                                << "1"
                                << ""
                                << "7";
        QTest::newRow("Select All") << "Select &All"
                                    << "12"
                                    << "12"
                                    << "7";
    }

    void itemsDoWhatTheySay() {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, selection);
        QFETCH(QString, clipboard);
        QTest::keyClick(box_, Qt::Key_1);
        QTest::keyClick(box_, Qt::Key_2);
        box_->setSelection(1, 1);
        QApplication::clipboard()->setText("7");
        QMenu& menu = open(Opening::MenuKey);
        QAction* chosen = item(menu, caption);
        QVERIFY(chosen);
        chosen->trigger();
        session_->settle();
        QCOMPARE(box_->text(), text);
        QCOMPARE(box_->selectedText(), selection);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(QString::fromStdString(session_->game().frmSpeed()->built()->txtSpeed.text()),
                 text);
    }

    // A screen reader reads the open menu as a menu of items, each named by its caption
    // without the access key's mark, with its shortcut.
    void itemsAreAccessibleMenuItems() {
        QMenu& menu = open(Opening::MenuKey);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::PopupMenu);
        QStringList read;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* entry = list->child(i);
            if (entry->role() == QAccessible::Separator) {
                continue;
            }
            QCOMPARE(entry->role(), QAccessible::MenuItem);
            read << entry->text(QAccessible::Name) + " " + entry->text(QAccessible::Accelerator);
        }
        const QStringList expected = {"Undo Ctrl+Z",  "Cut Ctrl+X", "Copy Ctrl+C",
                                      "Paste Ctrl+V", "Delete Del", "Select All Ctrl+A"};
        QCOMPARE(read, expected);
    }

  private:
    QMenu& open(Opening opening) {
        switch (opening) {
        case Opening::RightClick: {
            const QPoint at = box_->rect().center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, box_->mapToGlobal(at));
            QApplication::sendEvent(box_, &click);
            break;
        }
        case Opening::MenuKey:
            QTest::keyClick(box_, Qt::Key_Menu);
            break;
        case Opening::ShiftF10:
            QTest::keyClick(box_, Qt::Key_F10, Qt::ShiftModifier);
            break;
        }
        session_->settle();
        const QList<QMenu*> menus = openMenus(*box_);
        if (menus.size() != 1) {
            qFatal("%d menus open instead of one", int(menus.size()));
        }
        return *menus.first();
    }

    std::unique_ptr<tests::GameFixture> session_;
    QLineEdit* box_ = nullptr;
};

QTEST_APPLESS_MAIN(TextBoxMenuTest)
#include "text_box_menu_test.moc"
