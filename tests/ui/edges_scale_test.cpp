// SPDX-License-Identifier: MIT
// The classic style's 3-D edges are a logical pixel wide under any scale of the painter, as
// a window drawn enlarged draws them: each line of a button's raised bevel and of the text
// box's sunken frame is `scale` device pixels wide: along the bottom, the outer one of its own
// colour, then the inner one of another. (The windows at the desktop's scale 2: tests/screenshots.)
#include "ui/look/palette.h"
#include "ui/look/standard_scheme_style.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The widget drawn by a painter that scales by `scale`.
QImage drawnAtScale(QWidget& widget, qreal scale) {
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.scale(scale, scale);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The colours up the middle column from the bottom, one per run, with each run's length.
QList<QPair<QRgb, int>> runsUp(const QImage& image, int rows) {
    QList<QPair<QRgb, int>> runs;
    const int x = image.width() / 2;
    for (int y = image.height() - 1; y >= image.height() - rows; --y) {
        const QRgb colour = image.pixel(x, y);
        if (!runs.isEmpty() && runs.last().first == colour) {
            ++runs.last().second;
        } else {
            runs.append({colour, 1});
        }
    }
    return runs;
}

} // namespace

class EdgesScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void edgeLinesAreLogicalPixels_data() {
        QTest::addColumn<bool>("button"); // a push button; else a text box
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2, 3}) {
            QTest::addRow("a button, scale %d", scale) << true << scale;
            QTest::addRow("a text box, scale %d", scale) << false << scale;
        }
    }

    void edgeLinesAreLogicalPixels() {
        QFETCH(bool, button);
        QFETCH(int, scale);
        std::unique_ptr<QWidget> widget;
        if (button) {
            widget = std::make_unique<QPushButton>();
        } else {
            widget = std::make_unique<QLineEdit>();
        }
        widget->setPalette(ui::detail::standardSchemePalette());
        widget->resize(60, 24);
        ui::detail::drawInStandardScheme(*widget);
        const QImage image = drawnAtScale(*widget, scale);
        const auto runs = runsUp(image, 4 * scale);
        QVERIFY2(runs.size() >= 3, "the bottom edge has an outer and an inner line by the face");
        QCOMPARE(runs.at(0).second, scale);
        QCOMPARE(runs.at(1).second, scale);
        QVERIFY(runs.at(0).first != runs.at(1).first);
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    EdgesScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "edges_scale_test.moc"
