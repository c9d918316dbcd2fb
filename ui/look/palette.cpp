// SPDX-License-Identifier: MIT
#include "ui/look/palette.h"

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

} // namespace ui::detail
