// SPDX-License-Identifier: MIT
// One face and size for everything a window shows in its default font (labels, buttons,
// the text box, the menu bar and its menus), whatever font the desktop has, and every text
// in that font fitting the box laid out for it.
#include "tests/support/game_fixture.h"
#include "ui/palette.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

QString describe(const QFont& font) {
    const QFontInfo info(font);
    return QStringLiteral("%1 %2 px").arg(info.family()).arg(info.pixelSize());
}

} // namespace

class DefaultFontTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // A desktop whose own font is another face and much larger.
        session_ = std::make_unique<tests::GameFixture>();
        QApplication::setFont(QFont("DejaVu Sans", 14));
        game().mnuIntro.choose();
        game().mnuAbout.choose();
        game().mnuSpeed.choose();
    }
    void cleanup() { session_.reset(); }

    void everyControlUsesTheLabelsFont() {
        const QString labels = describe(ui::detail::defaultFont());
        QCOMPARE(QFontInfo(ui::detail::defaultFont()).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(ui::detail::defaultFont()).pixelSize(), 10);
        QList<QWidget*> controls;
        QMenuBar* bar = game().frmMain.widget().menuBar();
        controls << bar;
        for (const auto& menu : game().frmMain.menuBar().menus()) {
            controls << bar->findChild<QMenu*>(QString::fromStdString(menu->name()));
        }
        for (const ui::Window* window :
             {&game().frmAbout()->built()->frmAbout, &game().frmSpeed()->built()->frmSpeed}) {
            for (QWidget* child : window->widget().findChildren<QWidget*>()) {
                if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child)) {
                    controls << child;
                }
            }
        }
        QCOMPARE(controls.size(), 7);
        for (QWidget* control : controls) {
            QCOMPARE(describe(control->font()), labels);
        }
    }

    // The texts in the default font, each in its box of the layout, in pixels.
    void textsFitTheirBoxes() {
        const QFontMetrics metrics(ui::detail::defaultFont());
        QVERIFY(metrics.horizontalAdvance("Bombs Destroyed:") <= 89);
        QVERIFY(metrics.height() <= 17);
        QVERIFY(metrics.horizontalAdvance("32767") <= 33);
        QVERIFY(metrics.horizontalAdvance("Choose your Difficulty leve (1-5)") <= 161);
        const QRect paragraph = metrics.boundingRect(
            QRect(0, 0, 145, 1000), Qt::TextWordWrap | Qt::AlignTop,
            "This project was created for the Mid-year. It was used using a lot of timers and "
            "other things. Probably could be easier if collections were used. ");
        QVERIFY2(paragraph.height() <= 65, qPrintable(QString::number(paragraph.height())));
        // The text box shows a whole line of text inside its 19-pixel box.
        QLineEdit* box = game().frmSpeed()->built()->frmSpeed.widget().findChild<QLineEdit*>();
        QVERIFY(box->minimumSizeHint().height() <= box->height());
    }

  private:
    game::GameWindow& game() { return session_->game(); }
    std::unique_ptr<tests::GameFixture> session_;
};

QTEST_APPLESS_MAIN(DefaultFontTest)
#include "default_font_test.moc"
