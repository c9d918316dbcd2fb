// SPDX-License-Identifier: MIT
// The pictures' one table (assets/pictures.txt) and the program agree: each picture, in the
// table's order, is compiled in under its name at the table's size and at twice the size, and
// the program gives it that size.
#include "ui/look/picture.h"

#include <QFile>
#include <QImage>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureAsTheTableHasIt_data();
    void everyPictureAsTheTableHasIt();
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
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
