// SPDX-License-Identifier: MIT
#include "ui/palette.h"

#include <cmath>

namespace ui::detail {

namespace {

// The standard scheme. The 3-D face is the grey the pictures were drawn on, so a sprite
// sits on the field without a box around it.
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Face = 0xD6D3CE;
constexpr QRgb FaceLight = 0xFFFFFF;
constexpr QRgb FaceMidlight = 0xE7E5E2;
constexpr QRgb FaceMid = 0xB4B0A8;
constexpr QRgb FaceDark = 0x848284;
constexpr QRgb FaceShadow = 0x424142;
constexpr QRgb Selection = 0x0A246A; // chosen menu item, selected text
constexpr QRgb GreyText = 0x545454;  // disabled text, still 4.5:1 on the face

// The default font: the largest size at which "Bombs Destroyed:" fits its 1335-twip box
// (89 pixels) and the about box's paragraph its 2175 x 975 twips.
constexpr const char* DefaultFace = "MS Sans Serif";
constexpr float DefaultPoints = 7.5f; // 10 pixels

constexpr float PixelsPerPoint = 96.0f / 72.0f;

} // namespace

QColor toQColor(const Colour& colour) {
    if (!colour.isSystem()) {
        return QColor(colour.red(), colour.green(), colour.blue());
    }
    switch (colour.systemIndex()) {
    case SystemColour::MenuText:
    case SystemColour::WindowText:
    case SystemColour::ButtonText:
        return QColor(Black);
    case SystemColour::ActiveTitleText:
        return QColor(White);
    case SystemColour::ButtonFace:
        return QColor(Face);
    }
    return QColor(Black);
}

QPalette standardSchemePalette() {
    // Window text, button, light, dark, mid, text, bright text, base, window.
    QPalette palette{QColor(Black),    QColor(Face),    QColor(FaceLight),
                     QColor(FaceDark), QColor(FaceMid), QColor(Black),
                     QColor(White),    QColor(White),   QColor(Face)};
    palette.setColor(QPalette::Midlight, QColor(FaceMidlight));
    palette.setColor(QPalette::Shadow, QColor(FaceShadow));
    palette.setColor(QPalette::Highlight, QColor(Selection));
    palette.setColor(QPalette::HighlightedText, QColor(White));
    palette.setColor(QPalette::AlternateBase, QColor(Face));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFFFFE1));
    palette.setColor(QPalette::ToolTipText, QColor(Black));
    palette.setColor(QPalette::PlaceholderText, QColor(GreyText));
    palette.setColor(QPalette::Link, QColor(0x0000FF));
    palette.setColor(QPalette::LinkVisited, QColor(0x800080));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(GreyText));
    }
    return palette;
}

void installFontSubstitutes() {
    // The classic bitmap face is not on Linux desktops; these are its closest metric cousins.
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                                 "Arial", "DejaVu Sans"});
}

QFont toQFont(const Font& font) {
    QFont result(QString::fromStdString(font.face.empty() ? DefaultFace : font.face));
    const float points = font.points > 0 ? font.points : DefaultPoints;
    result.setPixelSize(int(std::lround(points * PixelsPerPoint)));
    result.setWeight(QFont::Weight(font.weight));
    // Stems on whole pixels: a one-pixel stroke stays black instead of two half greys.
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QFont defaultFont() {
    return toQFont(Font{});
}

} // namespace ui::detail
