// SPDX-License-Identifier: MIT
#include "ui/look/picture.h"
#include "ui/look/picture_cache.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

struct PictureEntry {
    Picture picture;
    const char* resource; // its name in assets/pictures.txt, as the build compiled it in
};

constexpr std::array<PictureEntry, PictureCount> Pictures = {{
    {Picture::Ship, ":/pictures/ship.png"},
    {Picture::Bomb, ":/pictures/bomb.png"},
    {Picture::Laser, ":/pictures/laser.png"},
    {Picture::Bang, ":/pictures/bang.png"},
    {Picture::Bang2, ":/pictures/bang2.png"},
    {Picture::Building1, ":/pictures/building1.png"},
    {Picture::Building2, ":/pictures/building2.png"},
    {Picture::Building3, ":/pictures/building3.png"},
    {Picture::Building4, ":/pictures/building4.png"},
    {Picture::Building5, ":/pictures/building5.png"},
    {Picture::Building6, ":/pictures/building6.png"},
    {Picture::Emblem, ":/pictures/emblem.png"},
    {Picture::CartoonBomb, ":/pictures/cartoon_bomb.png"},
}};

// Row by row in the order of the pictures: a row left out or out of place does not build.
consteval bool everyPictureInItsRow() {
    for (int i = 0; i < PictureCount; ++i) {
        if (Pictures[std::size_t(i)].picture != Picture(i) || !Pictures[std::size_t(i)].resource) {
            return false;
        }
    }
    return true;
}
static_assert(everyPictureInItsRow(), "the pictures' table needs one row per picture, in order");

// The width and height in a PNG's header (bytes 16 to 23, big-endian); none for a file that
// is not there. Read by hand: the toolkit's image readers look through every image format
// plugin at their first use, which the first frame does not need to wait for.
PictureSize readPngSize(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(24) : QByteArray();
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n")) {
        return {0, 0};
    }
    const auto bigEndian = [&head](int at) {
        return int(quint8(head[at])) << 24 | int(quint8(head[at + 1])) << 16 |
               int(quint8(head[at + 2])) << 8 | int(quint8(head[at + 3]));
    };
    return {bigEndian(16), bigEndian(20)};
}

} // namespace

// Read from the PNG's header once per run: its pixels are decoded only when it is drawn.
PictureSize pictureSize(Picture picture) {
    static std::array<PictureSize, PictureCount> sizes{};
    PictureSize& size = sizes.at(std::size_t(picture));
    if (size.width == 0) {
        size = readPngSize(Pictures.at(std::size_t(picture)).resource);
    }
    return size;
}

namespace detail {

namespace {

// The sizes each picture is drawn at, in multiples of its own (assets/render.sh).
constexpr int Renderings[] = {1, 2, 4};

// Converted once to the screen's own format, so painting never converts. `detail` is one of
// the Renderings.
QImage loadImage(Picture picture, int detail) {
    QString path = QString::fromLatin1(Pictures.at(std::size_t(picture)).resource);
    if (detail > 1) {
        path.replace(QLatin1String(".png"), QStringLiteral("@%1x.png").arg(detail));
    }
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The smallest rendering at least as large as `device` pixels each way, or the largest.
int detailFor(Picture picture, QSize device) {
    const PictureSize natural = pictureSize(picture);
    for (const int detail : Renderings) {
        if (natural.width * detail >= device.width() &&
            natural.height * detail >= device.height()) {
            return detail;
        }
    }
    return Renderings[std::size(Renderings) - 1];
}

QPixmap load(Picture picture, bool twiceTheSize) {
    QPixmap pixmap = QPixmap::fromImage(loadImage(picture, twiceTheSize ? 2 : 1));
    pixmap.setDevicePixelRatio(twiceTheSize ? 2 : 1);
    return pixmap;
}

// The source column (or row) that logical pixel `at` of `length` shows of a picture
// `natural` pixels long, nearest to its centre.
int sourceOf(int at, int length, int natural) {
    return std::min(natural - 1, int((at + 0.5) * natural / length));
}

// A device pixel `at` of a stretch by whole `ratio`: the logical pixel's source pixel in
// the picture drawn at `detail` times the natural size, and the part of it under `at`.
int sourceOf(int at, int length, int natural, int ratio, int detail) {
    return sourceOf(at / ratio, length, natural) * detail + (at % ratio) * detail / ratio;
}

PictureCache* currentCache = nullptr;

} // namespace

PictureCache::PictureCache() {
    currentCache = this;
}

PictureCache::~PictureCache() {
    currentCache = nullptr;
}

PictureCache& pictureCache() {
    return *currentCache;
}

const QPixmap& PictureCache::pixmap(Picture picture, qreal ratio) {
    const bool twiceTheSize = ratio > 1;
    QPixmap& slot = (twiceTheSize ? doubled_ : pixmaps_).at(std::size_t(picture));
    if (slot.isNull()) {
        slot = load(picture, twiceTheSize);
    }
    return slot;
}

const QPixmap& PictureCache::stretched(Picture picture, QSize size, qreal ratio) {
    const int whole = int(std::lround(ratio));
    if (whole < 1 || std::abs(ratio - whole) > 0.001 || size.isEmpty()) {
        return none_;
    }
    QPixmap& slot = stretched_[{picture, size.width(), size.height(), whole}];
    if (slot.isNull()) {
        // The natural-size pixmap if one is kept, else the picture read for this stretch
        // alone: one drawn only stretched (the buildings) need not keep its natural size too.
        const QPixmap& kept = (whole > 1 ? doubled_ : pixmaps_).at(std::size_t(picture));
        const QImage source =
            kept.isNull() ? loadImage(picture, whole > 1 ? 2 : 1) : kept.toImage();
        const int detail = whole > 1 ? 2 : 1;
        const PictureSize natural = pictureSize(picture);
        QImage image(size * whole, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            const int sy = sourceOf(y, size.height(), natural.height, whole, detail);
            for (int x = 0; x < image.width(); ++x) {
                const int sx = sourceOf(x, size.width(), natural.width, whole, detail);
                image.setPixel(x, y, source.pixel(sx, sy));
            }
        }
        slot = QPixmap::fromImage(image);
        slot.setDevicePixelRatio(whole);
    }
    return slot;
}

// Smoothed down from a rendering drawn at least as large, so it stays as sharp as the
// screen's pixels allow; only past four times its size is a picture enlarged.
const QPixmap& PictureCache::scaled(Picture picture, QSize size, qreal ratio) {
    const QSize device = (QSizeF(size) * ratio).toSize();
    if (device.isEmpty()) {
        return none_;
    }
    QPixmap& slot = scaled_[{picture, device.width(), device.height()}];
    if (slot.isNull()) {
        const QImage source = loadImage(picture, detailFor(picture, device));
        slot = QPixmap::fromImage(
            source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        slot.setDevicePixelRatio(ratio);
    }
    return slot;
}

void PictureCache::forgetScaled() {
    scaled_.clear();
}

} // namespace detail
} // namespace ui
