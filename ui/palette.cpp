// SPDX-License-Identifier: MIT
#include "ui/palette.h"

#include <QApplication>
#include <QPalette>

namespace ui::detail {

namespace {
constexpr const char* DefaultLabelFace = "MS Sans Serif";
constexpr float DefaultLabelPoints = 7.5f;
} // namespace

QColor toQColor(const Colour& colour) {
    if (!colour.isSystem()) {
        return QColor(colour.red(), colour.green(), colour.blue());
    }
    const QPalette palette = QApplication::palette();
    switch (colour.systemIndex()) {
    case SystemColour::MenuText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColour::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case SystemColour::ActiveTitleText:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case SystemColour::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColour::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

void installFontSubstitutes() {
    // The classic bitmap face is not on Linux desktops; these are its closest metric cousins.
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                                 "Arial", "DejaVu Sans"});
}

QFont toQFont(const Font& font) {
    // A label without a font of its own uses the classic 8-point face that labels were laid
    // out for, so captions fit their boxes.
    QFont result = QApplication::font();
    result.setFamilies({QString::fromStdString(font.face.empty() ? DefaultLabelFace : font.face)});
    result.setPointSizeF(font.points > 0 ? font.points : DefaultLabelPoints);
    result.setWeight(QFont::Weight(font.weight));
    return result;
}

} // namespace ui::detail
