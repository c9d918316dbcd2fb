// SPDX-License-Identifier: MIT
// The pictures' one table (assets/pictures.txt) and the program agree: each picture, in the
// table's order, is compiled in under its name at the table's size and at twice and four times
// the size, the program gives it that size, and its table of resources names each rendering.
#include "ui/look/picture.h"
#include "ui/look/picture_cache.h"

#include <QFile>
#include <QImage>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureAsTheTableHasIt_data();
    void everyPictureAsTheTableHasIt();
    void pastTheLargestRenderingEnlarged();
};

void PicturesTest::everyPictureAsTheTableHasIt_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QFile table(DROVANA_PICTURE_TABLE);
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int picture = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QStringList row = line.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(row.size(), 4);
        QTest::newRow(qPrintable(row[0]))
            << picture++ << row[0] << QSize(row[1].toInt(), row[2].toInt());
    }
    QCOMPARE(picture, ui::PictureCount);
}

void PicturesTest::everyPictureAsTheTableHasIt() {
    QFETCH(int, picture);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const ui::PictureSize given = ui::pictureSize(ui::Picture(picture));
    QCOMPARE(QSize(given.width, given.height), size);
    QCOMPARE(QImage(":/pictures/" + name + ".png").size(), size);
    QCOMPARE(QImage(":/pictures/" + name + "@2x.png").size(), size * 2);
    QCOMPARE(QImage(":/pictures/" + name + "@4x.png").size(), size * 4);
    for (const int detail : ui::detail::PictureRenderings) {
        const QString resource =
            QString::fromLatin1(ui::detail::pictureResource(ui::Picture(picture), detail));
        const QString suffix = detail == 1 ? QString() : QStringLiteral("@%1x").arg(detail);
        QCOMPARE(resource, ":/pictures/" + name + suffix + ".png");
        QCOMPARE(QImage(resource).size(), size * detail);
    }
    QCOMPARE(ui::detail::pictureResource(ui::Picture(picture), 3), nullptr);
}

// A field scaled past four times its size (a large screen at scale 2) still shows each
// picture, enlarged from its largest rendering: the ship drawn whole, not a blank.
void PicturesTest::pastTheLargestRenderingEnlarged() {
    ui::detail::PictureCache cache;
    const ui::PictureSize natural = ui::pictureSize(ui::Picture::Ship);
    const QSize shown(natural.width * 5, natural.height * 5);
    const QImage image = cache.scaled(ui::Picture::Ship, shown, 1).toImage();
    QCOMPARE(image.size(), shown);
    const QImage largest =
        QImage(QString::fromLatin1(ui::detail::pictureResource(
                   ui::Picture::Ship,
                   ui::detail::PictureRenderings[ui::detail::PictureRenderingCount - 1])))
            .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(image.format());
    QImage expected = largest;
    expected.setDevicePixelRatio(image.devicePixelRatio());
    QCOMPARE(image, expected);
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
