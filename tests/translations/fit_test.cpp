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
#include "ui/look/palette.h"
#include "ui/pixels.h"
#include "ui/surface.h"
#include "ui/translated.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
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
            keepShot(game.frmMain.widget(), "frmMain");
            checkLabels(game.frmMain);
            checkMenus(game.frmMain);
            game.mnuAbout.choose();
            game.mnuSpeed.choose();
            game.mnuIntro.choose();
            application.processPendingEvents();
            checkWindow(game.frmAbout()->built()->frmAbout, "frmAbout");
            checkWindow(game.frmSpeed()->built()->frmSpeed, "frmSpeed");
            const auto& intro = *game.frmIntro()->built();
            for (int step = 0; step < intro.lblTalk.count(); ++step) {
                checkWindow(intro.frmIntro, "frmIntro_line" + QString::number(step));
                application.virtualClock().advance(800); // the slideshow's next line
            }
            checkReport();
            checkDirection(game, language == "he" || language == "ar");
            if (language == "de") {
                // Qt's own translation names the keys: Ctrl is "Strg" on a German keyboard.
                QAction* exit = nullptr;
                for (QAction* action : game.frmMain.widget().findChildren<QAction*>()) {
                    exit = action->shortcut().isEmpty() ? exit : action;
                }
                QVERIFY(exit);
                QCOMPARE(exit->shortcut().toString(QKeySequence::NativeText), QString("Strg+Q"));
            }
        }
        application.processPendingEvents();
        desktop::chooseLanguage("en");
    }

  private:
    QString language_; // for the pictures kept

    // With DROVANA_FIT_SHOTS=FOLDER, each window and open menu checked is kept there as a
    // PNG, named by language, scale and what it shows, for a translator to look at.
    void keepShot(QWidget& widget, const QString& what) {
        const QString folder = qEnvironmentVariable("DROVANA_FIT_SHOTS");
        if (!folder.isEmpty()) {
            const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
            widget.grab().save(QStringLiteral("%1/%2-x%3-%4.png")
                                   .arg(folder, language_, scale, what)
                                   .replace(' ', '_'));
        }
    }

    void checkWindow(const ui::Window& window, const QString& name) {
        keepShot(window.widget(), name);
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
        const QImage shot = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shot.devicePixelRatio();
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
            // The ink of the text's last line ends at its baseline plus its lowest stroke.
            // A one-line caption's baseline stands where the label's own face puts it, or
            // lower where a taller fallback face's strokes would leave the top (the window
            // lifts such a line so far and no further); the faces' lines are taller than the
            // boxes laid out for the classic face.
            const QRect ink = metrics.tightBoundingRect(text);
            const int lastBaseline = layout.wordWrap
                                         ? needed.height() - metrics.height() + metrics.ascent()
                                         : std::max(metrics.ascent(), -ink.top());
            const int height = lastBaseline + std::max(0, ink.bottom());
            QVERIFY2(width <= box.width() && height <= box.height(),
                     qPrintable(QStringLiteral("%1 needs %2 x %3 pixels and has %4 x %5")
                                    .arg(where(text, font))
                                    .arg(width)
                                    .arg(height)
                                    .arg(box.width())
                                    .arg(box.height())));
            // And the window shows it whole: as many pixels of ink in the label's box as
            // the text alone draws with room all round.
            const int shown = inkPixels(shot.copy(scaled(box, ratio)), layout);
            QVERIFY2(shown == inkPixels(drawnAlone(layout, text, box.size(), ratio), layout),
                     qPrintable(where(text, font) + " is not drawn whole in the window"));
        }
    }

    // Pixels that are not the label's background (the field's, where it has none).
    static int inkPixels(const QImage& image, const ui::LabelLayout& layout) {
        const QRgb text = ui::detail::toQColor(layout.text).rgb();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                ink += qRed(pixel) == qRed(text) && qGreen(pixel) == qGreen(text) &&
                       qBlue(pixel) == qBlue(text);
            }
        }
        return ink;
    }

    static QRect scaled(const QRect& box, qreal ratio) {
        return QRect(qRound(box.x() * ratio), qRound(box.y() * ratio), qRound(box.width() * ratio),
                     qRound(box.height() * ratio));
    }

    static QImage drawnAlone(const ui::LabelLayout& layout, const QString& text, QSize box,
                             qreal ratio) {
        constexpr int Room = 100;
        QImage image(
            scaled(QRect(0, 0, box.width() + 2 * Room, box.height() + 2 * Room), ratio).size(),
            QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(ui::detail::toQFont(layout.font));
        painter.setPen(ui::detail::toQColor(layout.text));
        painter.drawText(QRect(Room, Room, box.width(), box.height() + Room),
                         drawFlags(layout) | Qt::TextDontClip, text);
        return image;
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
            keepShot(*menu, "menu_" + menu->objectName());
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
        keepShot(*box, "report");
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
