// SPDX-License-Identifier: MIT
#include "ui/program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <map>

namespace ui::detail {

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256}; // pixels, square

// The smallest size at least `wanted` pixels wide, or the largest there is.
int sizeFor(int wanted) {
    for (int size : IconSizes) {
        if (size >= wanted) {
            return size;
        }
    }
    return IconSizes[std::size(IconSizes) - 1];
}

// Serves each size from its own file, read on first use and kept; a size between two is
// the larger one scaled down, as Qt's file icons do.
class ProgramIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap& drawn = drawing(sizeFor(std::max(size.width(), size.height())));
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
        const int side = std::min(sizeFor(std::max(size.width(), size.height())),
                                  std::min(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : IconSizes) {
            sizes << QSize(size, size);
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

  private:
    const QPixmap& drawing(int size) {
        auto [place, added] = drawings_.try_emplace(size);
        if (added) {
            place->second.load(QStringLiteral(":/icons/drovana-%1.png").arg(size));
        }
        return place->second;
    }

    std::map<int, QPixmap> drawings_;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

} // namespace ui::detail
