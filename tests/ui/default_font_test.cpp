// SPDX-License-Identifier: MIT
// One face and size for everything a window shows in its default font (labels, buttons,
// the text box, the menu bar and its menus), whatever font the desktop has, and every text
// in that font fitting the box laid out for it.
#include "tests/support/game_fixture.h"
#include "ui/look/fonts.h"
#include "ui/pixels.h"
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

    // The texts in the default font, each in the box its window lays out for it, in pixels:
    // the score's caption, the score at its highest, the invitation and the about box's
    // paragraph, wrapped.
    void textsFitTheirBoxes() {
        const QFontMetrics metrics(ui::detail::defaultFont());
        const auto boxOf = [](const ui::Label& label) {
            return ui::detail::pixelRect(label.layout().box);
        };
        const auto captionOf = [](const ui::Label& label) {
            return QString::fromStdString(label.caption());
        };
        const ui::Label& explain = game().lblExplain;
        QVERIFY(metrics.horizontalAdvance(captionOf(explain)) <= boxOf(explain).width());
        QVERIFY(metrics.height() <= boxOf(explain).height());
        QVERIFY(metrics.horizontalAdvance("32767") <= boxOf(game().lblDisplay).width());
        const ui::Label& invitation = game().frmSpeed()->built()->lblHard;
        QVERIFY(metrics.horizontalAdvance(captionOf(invitation)) <= boxOf(invitation).width());
        const ui::Label& about = game().frmAbout()->built()->lblABout;
        QVERIFY(about.layout().wordWrap);
        const QRect paragraph =
            metrics.boundingRect(QRect(0, 0, boxOf(about).width(), 1000),
                                 Qt::TextWordWrap | Qt::AlignTop, captionOf(about));
        QVERIFY2(paragraph.height() <= boxOf(about).height(),
                 qPrintable(QString::number(paragraph.height())));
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
