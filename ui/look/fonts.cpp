// SPDX-License-Identifier: MIT
#include "ui/look/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <cmath>

namespace ui::detail {

namespace {

// The default font: the largest size at which "Bombs Destroyed:" fits its 1335-twip box
// (89 pixels) and the about box's paragraph its 2175 x 975 twips.
constexpr const char* DefaultFace = "MS Sans Serif";
constexpr float DefaultPoints = 7.5f; // 10 pixels

constexpr float PixelsPerPoint = 96.0f / 72.0f;

// The classic bitmap face is not on Linux desktops. These are its closest cousins, the
// faces with Arial's metrics the boxes were laid out for, in the order they are looked for.
const QStringList MetricCousins = {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial"};
// Looked for after the cousins: its letters are wider, so the texts are drawn smaller in it.
constexpr const char* WiderFace = "DejaVu Sans";

// Liberation Sans at the default 10 pixels, as the boxes were laid out: the printable ASCII
// characters side by side measure 515 pixels, and its lines stand 11 pixels apart.
const QString LayoutSample = [] {
    QString sample;
    for (char c = ' '; c <= '~'; ++c) {
        sample += QLatin1Char(c);
    }
    return sample;
}();
constexpr int LayoutSampleWidth = 515;
constexpr int LayoutLineSpacing = 11;
constexpr int SmallestPixels = 6;

// The share of the layout's font sizes the texts are drawn at: 1 in a cousin, smaller in any
// other face (see fitToLayout). Set once at start, before any window is made.
float fontScale = 1.0f;

QFont sizedFont(const QString& face, int pixels, int weight) {
    QFont font(face);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    // Stems on whole pixels: a one-pixel stroke stays black instead of two half greys.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The classic face itself, or a cousin, is drawn at the layout's sizes. With none of them
// installed the desktop gives some other face, whose texts are drawn at the largest size, at
// most the default, at which the sample is no wider, and its lines no taller, than in the
// cousins, so that every text still fits the box laid out for it.
float fitToLayout() {
    const int defaultPixels = int(std::lround(DefaultPoints * PixelsPerPoint));
    const QFont found = sizedFont(DefaultFace, defaultPixels, 400);
    const QString family = QFontInfo(found).family();
    if (family == DefaultFace || MetricCousins.contains(family)) {
        return 1.0f;
    }
    int pixels = defaultPixels;
    for (; pixels > SmallestPixels; --pixels) {
        const QFontMetrics metrics(sizedFont(DefaultFace, pixels, 400));
        if (metrics.horizontalAdvance(LayoutSample) <= LayoutSampleWidth &&
            metrics.lineSpacing() <= LayoutLineSpacing) {
            break;
        }
    }
    return float(pixels) / float(defaultPixels);
}

} // namespace

void installFontSubstitutes() {
    QFont::insertSubstitutions(DefaultFace, MetricCousins + QStringList{WiderFace});
    fontScale = fitToLayout();
}

QFont toQFont(const Font& font) {
    const float points = font.points > 0 ? font.points : DefaultPoints;
    return sizedFont(QString::fromStdString(font.face.empty() ? DefaultFace : font.face),
                     int(std::lround(points * PixelsPerPoint * fontScale)), font.weight);
}

QFont defaultFont() {
    return toQFont(Font{});
}

} // namespace ui::detail
