// SPDX-License-Identifier: MIT
// The windows' icon offers every size the installed icon theme has, up to the 256 pixels a
// task switcher shows, each drawn at its own size rather than enlarged from a smaller one.
#include "tests/support/game_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

#include <memory>

class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { session_ = std::make_unique<tests::GameFixture>(); }
    void cleanup() { session_.reset(); }

    void iconHasTheThemesSizes_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256}) {
            QTest::newRow(qPrintable(QString::number(size))) << size;
        }
    }

    void iconHasTheThemesSizes() {
        QFETCH(int, size);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QStringLiteral("no %1 px icon").arg(size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image, QImage(QStringLiteral(":/icons/drovana-%1.png").arg(size))
                            .convertToFormat(image.format()));
    }

  private:
    std::unique_ptr<tests::GameFixture> session_;
};

QTEST_APPLESS_MAIN(WindowIconTest)
#include "window_icon_test.moc"
