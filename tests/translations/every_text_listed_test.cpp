// SPDX-License-Identifier: MIT
// Every text the game shows or tells a screen reader is one the translators have: each
// window's caption, label, button, menu and menu item (the difficulty box's own menu too),
// and every accessible name and description, read from the windows in English, is a source
// text of every translation. A text that changes in the rules, or a new one, fails here
// until translations/game_texts.cpp lists it and every language translates it.
#include "desktop/language.h"
#include "game/game_window.h"
#include "ui/application.h"
#include "ui/surface.h"
#include "ui/text_box_menu.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <set>

namespace {

char name[] = "drovana-test";

// The texts no translation has: none, a number (the score), the game's name.
bool standsAsItIs(const QString& text) {
    bool number = false;
    text.toInt(&number);
    return text.isEmpty() || number || text == "Drovana";
}

} // namespace

class EveryTextListedTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringLiteral(DROVANA_LANGUAGES).split(',')) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void everyTextIsTranslated() {
        QFETCH(QString, language);
        ui::Application application(name, ui::Clock::Virtual);
        QTranslator translation;
        QVERIFY(translation.load("drovana_" + language, ":/translations"));
        std::set<QString> texts;
        {
            game::GameWindow game(application);
            game.mnuAbout.choose();
            game.mnuSpeed.choose();
            game.mnuIntro.choose();
            application.processPendingEvents();
            // The difficulty box's own menu, a child of the box while it is open.
            for (QLineEdit* box :
                 game.frmSpeed()->built()->frmSpeed.widget().findChildren<QLineEdit*>()) {
                ui::detail::openTextBoxMenu(*box, {});
            }
            collect(game.frmMain, texts);
            collect(game.frmAbout()->built()->frmAbout, texts);
            collect(game.frmSpeed()->built()->frmSpeed, texts);
            collect(game.frmIntro()->built()->frmIntro, texts);
        }
        texts.insert("Unpause"); // the caption "Pause" gives way to while the game is paused
        for (const QString& text : texts) {
            QVERIFY2(
                standsAsItIs(text) || !translation.translate("Drovana", qPrintable(text)).isEmpty(),
                qPrintable(QStringLiteral("\"%1\" has no %2 translation").arg(text, language)));
        }
    }

  private:
    static void collect(const ui::Window& window, std::set<QString>& texts) {
        QWidget& widget = window.widget();
        texts.insert(widget.windowTitle());
        QList<QWidget*> widgets = widget.findChildren<QWidget*>();
        widgets << &widget;
        for (QWidget* child : widgets) {
            texts.insert(child->accessibleName());
            texts.insert(child->accessibleDescription());
            if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                texts.insert(button->text());
            }
            if (auto* menu = qobject_cast<QMenu*>(child)) {
                texts.insert(menu->title());
                for (const QAction* action : menu->actions()) {
                    texts.insert(action->text());
                }
            }
        }
        for (const auto& element : window.widget().surface().elements()) {
            if (const auto* label = std::get_if<const ui::Label*>(&element)) {
                texts.insert(QString::fromStdString((*label)->caption()));
                texts.insert(QString::fromStdString((*label)->accessibleText().name));
                texts.insert(QString::fromStdString((*label)->accessibleText().description));
            } else if (const auto* sprite = std::get_if<const ui::Sprite*>(&element)) {
                texts.insert(QString::fromStdString((*sprite)->accessibleText().name));
                texts.insert(QString::fromStdString((*sprite)->accessibleText().description));
            }
        }
    }
};

QTEST_APPLESS_MAIN(EveryTextListedTest)
#include "every_text_listed_test.moc"
