// SPDX-License-Identifier: MIT
// Reading the game's screenshots: its pictures as they should appear, the place of a box
// in twips, and comparisons that say where they first differ.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSet>
#include <QString>

#include <functional>

// A picture of the program's resources as the window draws it at a scale factor of 1
// (":/pictures/NAME.png") or 2 (":/pictures/NAME@2x.png", drawn at twice the size).
QImage picture(const QString& name, int scale);

// A length or position in twips as pixels at a scale factor (15 twips per pixel).
int pixels(float twips, int scale);
QRect pixelBox(float left, float top, float width, float height, int scale);

// Empty when `shot` shows `expected` placed with its top-left corner at `at`, over the part
// `part` of the picture (in the picture's own coordinates); otherwise what differs.
QString comparePicture(const QImage& shot, QPoint at, const QImage& expected, const QRegion& part);
QString comparePicture(const QImage& shot, QPoint at, const QImage& expected);

// Empty when the two shots agree over `area`; otherwise what differs.
QString compareShots(const QImage& shot, const QImage& reference, const QRegion& area);

// The pixels of `area` for which `test` holds.
int countPixels(const QImage& shot, const QRegion& area, const std::function<bool(QRgb)>& test);

// Every colour that occurs in an image.
QSet<QRgb> coloursOf(const QImage& image);

QString describe(QRgb colour);
