// SPDX-License-Identifier: MIT
#include "ui/error_report.h"

#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/look/standard_scheme_style.h"
#include "ui/translated.h"

#include <QMessageBox>
#include <QPushButton>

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

} // namespace

void ErrorReport::show(const std::string& words) {
    if (box_) {
        box_->raise();
        return;
    }
    // No icon: the desktop's icon theme would draw it differently on every desktop. The
    // button is the game's own "Ok", not the toolkit's translated standard button.
    box_ =
        new QMessageBox(QMessageBox::NoIcon, "Drovana", translated(words), QMessageBox::NoButton);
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
