// SPDX-License-Identifier: MIT
#include "pixels.h"

#include <cmath>

// Checks screenshots pixel by pixel and puts a mismatch into words. The comparison overloads all
// end in the four-argument comparePicture, which walks a region, counts the differing pixels and
// remembers the first; differences then turns that into a message, or into an empty string when
// the count is zero. Alpha is forced to opaque before colours are compared, tested or collected,
// so only red, green and blue matter.
QImage picture(const QString& name, int scale) {
    const QString file = scale == 1 ? name : name + "@2x";
    return QImage(QStringLiteral(":/pictures/%1.png").arg(file))
        .convertToFormat(QImage::Format_RGB32);
}

int pixels(float twips, int scale) {
    // Rounds to whole pixels before scaling, so 22 twips at scale 2 give 1 * 2 = 2, not 3.
    return int(std::lround(twips / 15.0f)) * scale;
}

QRect pixelBox(float left, float top, float width, float height, int scale) {
    return QRect(pixels(left, scale), pixels(top, scale), pixels(width, scale),
                 pixels(height, scale));
}

QString describe(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

namespace {

QString differences(int count, QPoint first, QRgb seen, QRgb wanted) {
    if (count == 0) {
        return {};
    }
    return QStringLiteral("%1 pixels differ; the first at (%2, %3) is %4 instead of %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(describe(seen), describe(wanted));
}

} // namespace

QString comparePicture(const QImage& shot, QPoint at, const QImage& expected, const QRegion& part) {
    int count = 0;
    QPoint first;
    QRgb seen = 0, wanted = 0;
    // Clipping keeps expected.pixel inside the picture; a part wholly outside it compares nothing
    // and counts as agreement.
    for (const QRect& rect : part.intersected(expected.rect())) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QPoint place(at.x() + x, at.y() + y);
                const QRgb want = expected.pixel(x, y) | 0xFF000000;
                // A place outside the shot reads as 0, which no opaque colour equals, so it counts
                // as a difference.
                const QRgb got = shot.rect().contains(place) ? shot.pixel(place) | 0xFF000000 : 0;
                // The count rises only on a mismatch, and its old value 0 marks the first one.
                if (got != want && count++ == 0) {
                    first = place;
                    seen = got;
                    wanted = want;
                }
            }
        }
    }
    return differences(count, first, seen, wanted);
}

QString comparePicture(const QImage& shot, QPoint at, const QImage& expected) {
    return comparePicture(shot, at, expected, QRegion(expected.rect()));
}

QString compareShots(const QImage& shot, const QImage& reference, const QRegion& area) {
    return comparePicture(shot, QPoint(0, 0), reference, area);
}

int countPixels(const QImage& shot, const QRegion& area, const std::function<bool(QRgb)>& test) {
    int count = 0;
    // Parts of the area beyond the shot are not counted.
    for (const QRect& rect : area.intersected(shot.rect())) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                count += test(shot.pixel(x, y) | 0xFF000000) ? 1 : 0;
            }
        }
    }
    return count;
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y) | 0xFF000000);
        }
    }
    return colours;
}
