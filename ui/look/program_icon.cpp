// SPDX-License-Identifier: MIT
#include "ui/look/program_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace ui::detail {

namespace {

// Pixels, square: the sizes of the installed icon theme (packaging/CMakeLists.txt).
constexpr int IconSizes[] = {DROVANA_ICON_SIZES};
constexpr int LargestAtStart = 64;

// The smallest size at least `wanted` pixels wide, or the largest there is, up to `largest`.
int sizeFor(int wanted, int largest) {
    int found = IconSizes[0];
    for (int size : IconSizes) {
        if (size > largest) {
            break;
        }
        found = size;
        if (size >= wanted) {
            break;
        }
    }
    return found;
}

bool everySizeGiven = false; // since the start icon was last made

// Serves each size read from its own file when asked for; a size between two is the larger
// one scaled down, as Qt's file icons do. Nothing is kept: the window system's backend asks
// for each size once per window and sends the pixels to the X server, which keeps them, so
// the 360 kB of the eight sizes would stay in the program's memory for nothing.
class ProgramIconEngine : public QIconEngine {
  public:
    // Serves and lists the sizes up to `largest` pixels.
    explicit ProgramIconEngine(int largest) : largest_(largest) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap drawn = drawing(sizeFor(std::max(size.width(), size.height()), largest_));
        if (drawn.width() <= size.width() && drawn.height() <= size.height()) {
            return drawn;
        }
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(sizeFor(std::max(size.width(), size.height()), largest_),
                                  std::min(size.width(), size.height()));
        return {side, side};
    }

    // Largest first: the backend appends each size's pixels to one growing buffer, and begun
    // with the largest it grows, and copies, less; the program's peak memory is half a
    // megabyte lower for it.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : IconSizes) {
            if (size <= largest_) {
                sizes.prepend(QSize(size, size));
            }
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

  private:
    // In the PNG's own format, unpremultiplied ARGB, which is what the backend sends: it
    // converts nothing. Read as an image, not as a pixmap: a pixmap read from a file stays in
    // the toolkit's pixmap cache.
    static QPixmap drawing(int size) {
        const QImage image(QStringLiteral(":/icons/drovana-%1.png").arg(size));
        return QPixmap::fromImage(image, Qt::NoFormatConversion);
    }

    int largest_;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine(IconSizes[std::size(IconSizes) - 1]));
}

QIcon startIcon() {
    everySizeGiven = false;
    return QIcon(new ProgramIconEngine(LargestAtStart));
}

void firstFrameShown() {
    if (everySizeGiven) {
        return;
    }
    everySizeGiven = true;
    // Not inside the paint that shows the frame: the icon goes to every window at once.
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(programIcon()); });
}

} // namespace ui::detail
