// SPDX-License-Identifier: MIT
// The windows' icon offers every size the installed icon theme has, up to the 256 pixels a
// task switcher shows, each drawn at its own size rather than enlarged from a smaller one,
// once the game's first frame is shown; before it, only the sizes up to 64 pixels, so that
// making the window does not decode and send the large ones.
#include "tests/support/game_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

#include <algorithm>
#include <memory>

class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { session_ = std::make_unique<tests::GameFixture>(); }
    void cleanup() { session_.reset(); }

    void iconHasTheThemesSizes_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QTest::newRow(qPrintable(QString::number(size))) << size;
        }
    }

    void iconHasTheThemesSizes() {
        QFETCH(int, size);
        // The first frame is painted, then the icon with every size is given to the windows.
        session_->settle();
        session_->settle();
        const QIcon icon = QApplication::windowIcon();
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QStringLiteral("no %1 px icon").arg(size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image, QImage(QStringLiteral(":/icons/drovana-%1.png").arg(size))
                            .convertToFormat(image.format()));
    }

    void iconBeforeTheFirstFrameStopsAt64() {
        session_.reset();
        char name[] = "drovana-test";
        const ui::Application application(name, ui::Clock::Virtual);
        QList<QSize> small;
        for (int size : {16, 22, 24, 32, 48, 64}) {
            small << QSize(size, size);
        }
        QList<QSize> listed = QApplication::windowIcon().availableSizes();
        std::sort(listed.begin(), listed.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(listed, small);
    }

  private:
    std::unique_ptr<tests::GameFixture> session_;
};

QTEST_APPLESS_MAIN(WindowIconTest)
#include "window_icon_test.moc"
