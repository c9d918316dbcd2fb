// SPDX-License-Identifier: MIT
// Every text of every window whole in the box laid out for it, read from the pixels: what a
// window paints in a label's box is what the label's text paints with room to spare. Run
// on this machine's faces, and on a fontconfig set-up that hides every face looked for in
// place of "MS Sans Serif" (tests/support/hidden_faces), where the desktop's own face
// stands in for them, drawn small enough to fit.
#include "tests/support/game_fixture.h"
#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/pixels.h"
#include "ui/surface.h"
#include "ui/window_widget.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// The smallest box holding every pixel that differs from `background`.
QRect inkOf(const QImage& image, QRgb background) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

int drawFlags(const ui::LabelLayout& layout) {
    const int align = layout.align == ui::Align::Left     ? Qt::AlignLeft
                      : layout.align == ui::Align::Centre ? Qt::AlignHCenter
                                                          : Qt::AlignRight;
    return Qt::AlignTop | align | (layout.wordWrap ? Qt::TextWordWrap : 0);
}

// Room drawn around a label's box: to its sides for a line that does not wrap, below for
// all.
constexpr int Room = 400;

// The label's text alone, drawn as the window draws it but with room around its box:
// whatever the box would cut off shows here, outside the box's place `boxIn`.
QImage drawnWithRoom(const ui::LabelLayout& layout, QSize box, QRgb background, QRect& boxIn) {
    const int side = layout.wordWrap ? 0 : Room;
    QImage image(box.width() + 2 * side, box.height() + Room, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(ui::detail::toQFont(layout.font));
    painter.setPen(ui::detail::toQColor(layout.text));
    painter.drawText(QRect(side, 0, box.width(), image.height()), drawFlags(layout),
                     QString::fromStdString(layout.caption));
    boxIn = QRect(QPoint(side, 0), box);
    return image;
}

} // namespace

class HiddenFacesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        session_ = std::make_unique<tests::GameFixture>();
        game().mnuIntro.choose();
        game().mnuAbout.choose();
        game().mnuSpeed.choose();
        game().lblDisplay.setCaption("32767"); // the widest score
        game().lblLose.setVisible(true);
    }
    void cleanup() { session_.reset(); }

    // Where the faces are hidden, the set-up is in effect: another face stands in.
    void listedFacesAreHiddenWhereAsked() {
        if (qEnvironmentVariableIsEmpty("DROVANA_FACES_HIDDEN")) {
            QSKIP("the machine's own faces");
        }
        const QString family = QFontInfo(ui::detail::defaultFont()).family();
        for (const char* listed :
             {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "DejaVu Sans"}) {
            QVERIFY2(family != listed, qPrintable(family + " is not hidden"));
        }
    }

    void everyTextIsWholeInItsBox() {
        checkWindow(game().frmMain);
        checkWindow(game().frmAbout()->built()->frmAbout);
        checkWindow(game().frmSpeed()->built()->frmSpeed);
        const auto& intro = *game().frmIntro()->built();
        for (int step = 0; step < intro.lblTalk.count(); ++step) {
            checkWindow(intro.frmIntro);
            session_->wait(800); // the slideshow's next line
        }
    }

  private:
    void checkWindow(const ui::Window& window) {
        ui::detail::Surface& surface = window.widget().surface();
        const QImage shot = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const auto& element : surface.elements()) {
            const auto* label = std::get_if<const ui::Label*>(&element);
            if (!label || !(*label)->layout().visible || (*label)->caption().empty()) {
                continue;
            }
            const ui::LabelLayout& layout = (*label)->layout();
            const QRect box = ui::detail::pixelRect(layout.box);
            const QRgb background = ui::detail::toQColor(layout.background).rgb();
            QRect boxIn;
            const QImage whole = drawnWithRoom(layout, box.size(), background, boxIn);
            const QRect ink = inkOf(whole, background);
            const QString what = QStringLiteral("\"%1\" in %2 %3 px")
                                     .arg(QString::fromStdString(layout.caption))
                                     .arg(QFontInfo(ui::detail::toQFont(layout.font)).family())
                                     .arg(ui::detail::toQFont(layout.font).pixelSize());
            QVERIFY2(!ink.isEmpty(), qPrintable(what + " draws nothing"));
            QVERIFY2(boxIn.contains(ink),
                     qPrintable(QStringLiteral("%1 needs %2 x %3 pixels from the box's corner, "
                                               "and has %4 x %5")
                                    .arg(what)
                                    .arg(ink.right() - boxIn.left() + 1)
                                    .arg(ink.bottom() + 1)
                                    .arg(box.width())
                                    .arg(box.height())));
            // The window shows it so: the text's pixels in the screenshot are these.
            const QRect inWindow = ink.translated(box.topLeft() - boxIn.topLeft());
            QVERIFY2(shot.copy(inWindow) == whole.copy(ink),
                     qPrintable(what + " is not drawn whole in the window"));
        }
    }

    game::GameWindow& game() { return session_->game(); }
    std::unique_ptr<tests::GameFixture> session_;
};

QTEST_APPLESS_MAIN(HiddenFacesTest)
#include "hidden_faces_test.moc"
