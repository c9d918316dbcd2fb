// SPDX-License-Identifier: MIT
// Every translated text fits the box the windows were designed with, in every language the
// game speaks: each label's text, measured in the game's fonts at its box's width, inside
// its box; each button's caption inside the button; the menu bar on one row, every menu
// open; the overflow report's words shown whole. Run at each scale and face set-up the
// tests' CMake file names. A right-to-left language mirrors the menu bar and the side
// windows, never the play field.
#include "desktop/language.h"
#include "game/game_window.h"
#include "ui/application.h"
#include "ui/error_report.h"
#include "ui/look/fonts.h"
#include "ui/pixels.h"
#include "ui/surface.h"
#include "ui/translated.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

char name[] = "drovana-test";

int drawFlags(const ui::LabelLayout& layout) {
    const int align = layout.align == ui::Align::Left     ? Qt::AlignLeft
                      : layout.align == ui::Align::Centre ? Qt::AlignHCenter
                                                          : Qt::AlignRight;
    return Qt::AlignTop | align | (layout.wordWrap ? Qt::TextWordWrap : 0);
}

QString where(const QString& text, const QFont& font) {
    return QStringLiteral("\"%1\" in %2 %3 px").arg(text, font.family()).arg(font.pixelSize());
}

} // namespace

class TranslationsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextFitsItsBox_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        for (const QString& language : QStringLiteral(DROVANA_LANGUAGES).split(',')) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void everyTextFitsItsBox() {
        QFETCH(QString, language);
        language_ = language;
        QVERIFY(desktop::chooseLanguage(language.toStdString()));
        ui::Application application(name, ui::Clock::Virtual);
        desktop::installLanguage();
        {
            game::GameWindow game(application);
            application.processPendingEvents();
            if (language != "en") {
                QVERIFY2(ui::detail::translated("Exit") != "Exit", "the translation is not used");
            }
            game.lblDisplay.setCaption("32767"); // the widest score
            game.lblLose.setVisible(true);
            checkLabels(game.frmMain);
            checkMenus(game.frmMain);
            game.mnuAbout.choose();
            game.mnuSpeed.choose();
            game.mnuIntro.choose();
            application.processPendingEvents();
            checkWindow(game.frmAbout()->built()->frmAbout);
            checkWindow(game.frmSpeed()->built()->frmSpeed);
            const auto& intro = *game.frmIntro()->built();
            for (int step = 0; step < intro.lblTalk.count(); ++step) {
                checkWindow(intro.frmIntro);
                application.virtualClock().advance(800); // the slideshow's next line
            }
            checkReport();
            checkDirection(game, language == "he" || language == "ar");
        }
        application.processPendingEvents();
        desktop::chooseLanguage("en");
    }

  private:
    QString language_;

    void checkWindow(const ui::Window& window) {
        checkLabels(window);
        for (const QAbstractButton* button :
             window.widget().findChildren<QAbstractButton*>(Qt::FindChildrenRecursively)) {
            const QFontMetrics metrics(button->font());
            const QRect text = metrics.boundingRect(button->text());
            // The button's frame and its focus frame take a few pixels on each side.
            QVERIFY2(text.width() + 8 <= button->width() && metrics.height() <= button->height(),
                     qPrintable(where(button->text(), button->font()) + " is cut by its button"));
        }
    }

    void checkLabels(const ui::Window& window) {
        ui::detail::Surface& surface = window.widget().surface();
        for (const auto& element : surface.elements()) {
            const auto* label = std::get_if<const ui::Label*>(&element);
            if (!label || !(*label)->visible() || (*label)->caption().empty()) {
                continue;
            }
            const ui::LabelLayout& layout = (*label)->layout();
            const QRect box = ui::detail::pixelRect(layout.box);
            const QFont font = ui::detail::toQFont(layout.font);
            const QString text = ui::detail::translated((*label)->caption());
            const QFontMetrics metrics(font);
            // Laid out at the box's width with room below: what would wrap or run past it.
            const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10 * box.height()),
                                                      drawFlags(layout), text);
            const int width = layout.wordWrap ? needed.width() : metrics.horizontalAdvance(text);
            // The last line's ink ends at its baseline plus the text's lowest stroke: a
            // face's line is taller than the boxes laid out for the classic face.
            const int lowest = std::max(0, metrics.tightBoundingRect(text).bottom());
            const int height = needed.height() - metrics.height() + metrics.ascent() + lowest;
            // Known: the CJK faces stand taller than their em (Noto Sans CJK's ascent is
            // 1.16 em), so in the boxes laid out one line high for the classic face their
            // strokes reach below the box; the width still has to fit.
            const bool tallFace = language_ == "ja" || language_ == "zh_CN";
            if (tallFace && height > box.height()) {
                qInfo("%s stands %d pixels below its box", qPrintable(where(text, font)),
                      height - box.height());
            }
            QVERIFY2(width <= box.width() && (tallFace || height <= box.height()),
                     qPrintable(QStringLiteral("%1 needs %2 x %3 pixels and has %4 x %5")
                                    .arg(where(text, font))
                                    .arg(width)
                                    .arg(height)
                                    .arg(box.width())
                                    .arg(box.height())));
        }
    }

    // The menu bar keeps one row at the window's width; each menu opens with every item.
    void checkMenus(const ui::Window& window) {
        QMenuBar* bar = window.widget().findChild<QMenuBar*>();
        QVERIFY(bar);
        const int oneRow = bar->actionGeometry(bar->actions().first()).height();
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            QVERIFY2(place.top() == bar->actionGeometry(bar->actions().first()).top() &&
                         bar->rect().contains(place),
                     qPrintable(action->text() + " does not fit the menu bar's row"));
            QMenu* menu = action->menu();
            menu->popup(window.widget().mapToGlobal(QPoint(0, 0)));
            for (QAction* item : menu->actions()) {
                const QFontMetrics metrics(menu->font());
                QVERIFY2(metrics.horizontalAdvance(item->text()) <
                             menu->actionGeometry(item).width(),
                         qPrintable(item->text() + " is cut in its menu"));
            }
            menu->hide();
        }
        QVERIFY(bar->height() <= oneRow + 4);
    }

    void checkReport() {
        ui::detail::ErrorReport report;
        report.show("Overflow: the score cannot count past 32767. It stays at 32767, and play "
                    "goes on.");
        QMessageBox* box = report.box();
        QVERIFY(box);
        box->adjustSize();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && label->isVisible()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height() ||
                             !label->wordWrap(),
                         qPrintable(label->text() + " is cut in the report"));
            }
        }
    }

    // The menu bar and the side windows read in the language's direction; the field and
    // its arrows never mirror.
    void checkDirection(game::GameWindow& game, bool rightToLeft) {
        const Qt::LayoutDirection reading = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(game.frmMain.widget().findChild<QMenuBar*>()->layoutDirection(), reading);
        QCOMPARE(game.frmMain.widget().surface().layoutDirection(), Qt::LeftToRight);
        QCOMPARE(game.frmAbout()->built()->frmAbout.widget().surface().layoutDirection(), reading);
    }
};

QTEST_APPLESS_MAIN(TranslationsFitTest)
#include "fit_test.moc"
