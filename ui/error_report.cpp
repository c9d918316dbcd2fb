// SPDX-License-Identifier: MIT
#include "ui/error_report.h"

#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/look/standard_scheme_style.h"
#include "ui/translated.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace ui::detail {

namespace {

// The box and every control in it in the game's look. A style is not handed down to
// children, so each is given its own; palette and font are.
void drawAsTheGame(QMessageBox& box) {
    box.setPalette(standardSchemePalette());
    box.setFont(defaultFont());
    drawInStandardScheme(box);
    for (QWidget* child : box.findChildren<QWidget*>()) {
        drawInStandardScheme(*child);
    }
}

// The widest a report's words are laid out, in logical pixels: so that the report, margins
// and all, stays narrower than the game window (534 pixels), and wraps only longer words.
constexpr int WidestWords = 440;

// A message box laid out the same at every scale and on every screen: its words on lines
// as wide as the widest line of the words in the game's font, up to WidestWords. The
// toolkit's message box would wrap them at half the screen's width in logical pixels, on
// one line at scale 1 and on two at scale 2 on the same screen. It keeps recomputing its
// size from the screen on every layout change, so the designed size is set again after it.
class ReportBox : public QMessageBox {
  public:
    explicit ReportBox(const QString& words)
        : QMessageBox(QMessageBox::NoIcon, "Drovana", words, NoButton) {}

  protected:
    bool event(QEvent* event) override {
        // Read first: the box may be gone once the toolkit has handled the event (a deferred
        // deletion), and then nothing of it may be touched.
        const bool resizes = resizesTheBox(event->type());
        const bool handled = QMessageBox::event(event);
        if (resizes && isVisible()) {
            keepDesignedSize();
        }
        return handled;
    }

  private:
    // The events after which the toolkit's message box sizes itself again.
    static bool resizesTheBox(QEvent::Type type) {
        switch (type) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ScreenChangeInternal:
            return true;
        default:
            return false;
        }
    }

    void keepDesignedSize() {
        auto* words = findChild<QLabel*>("qt_msgbox_label");
        if (!words) {
            return;
        }
        int widest = 0;
        for (const QString& line : text().split(QLatin1Char('\n'))) {
            widest = std::max(widest, words->fontMetrics().horizontalAdvance(line));
        }
        words->setWordWrap(true);
        words->setFixedWidth(std::min(widest + 1, WidestWords));
        const int width = layout()->totalMinimumSize().width();
        const QSize designed(width, layout()->totalHeightForWidth(width));
        if (size() != designed) { // the toolkit sets its own size as a fixed size too
            setFixedSize(designed);
        }
    }
};

} // namespace

void ErrorReport::show(const std::string& words) {
    if (box_) {
        box_->raise();
        return;
    }
    // No icon: the desktop's icon theme would draw it differently on every desktop. The
    // button is the game's own "Ok", not the toolkit's translated standard button.
    box_ = new ReportBox(translated(words));
    QPushButton* ok = box_->addButton(translated("Ok"), QMessageBox::AcceptRole);
    box_->setDefaultButton(ok);
    box_->setEscapeButton(ok);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setModal(false);
    // Play goes on: the keys stay with the game, and a screen reader says the report as it
    // appears.
    box_->setAttribute(Qt::WA_ShowWithoutActivating);
    drawAsTheGame(*box_);
    box_->show();
}

QMessageBox* ErrorReport::box() const {
    return box_;
}

void ErrorReport::close() {
    delete box_;
}

} // namespace ui::detail
