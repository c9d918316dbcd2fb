// SPDX-License-Identifier: MIT
// The program's own report of an unhandled error (the score's overflow): one non-modal
// message titled "Drovana" at a time, in the plain words the rule gave, with the game's "Ok",
// and the game's timers go on meanwhile; with no application, one line "drovana: NAME" on
// standard error.
#include "core/errors.h"
#include "core/int16.h"
#include "ui/application.h"
#include "ui/look/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QList<QMessageBox*> openMessages() {
    QList<QMessageBox*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            open << box;
        }
    }
    return open;
}

constexpr const char* OverflowWords = "Overflow: the counter stays at 32767.";

void raiseOverflow() {
    core::guardedCall([] {
        core::Int16 score = 32767;
        score = score.plusOne(OverflowWords);
    });
}

QStringList buttonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    return texts;
}

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        static char name[] = "error_report_test";
        application_ = std::make_unique<ui::Application>(name, ui::Clock::Real);
    }

    void cleanup() { application_.reset(); }

    void overflowIsReportedOnceWithoutModality() {
        raiseOverflow();
        raiseOverflow();
        const QList<QMessageBox*> open = openMessages();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->windowTitle(), QString("Drovana"));
        QCOMPARE(open.first()->text(), QString(OverflowWords));
        QCOMPARE(buttonTexts(*open.first()), QStringList{"Ok"});
        // The game's own font, not the desktop's, for the words and the button alike.
        for (const QWidget* part :
             {static_cast<const QWidget*>(open.first()->findChild<QLabel*>("qt_msgbox_label")),
              static_cast<const QWidget*>(open.first()->buttons().first())}) {
            QVERIFY(part);
            QCOMPARE(QFontInfo(part->font()).family(),
                     QFontInfo(ui::detail::defaultFont()).family());
            QCOMPARE(QFontInfo(part->font()).pixelSize(),
                     QFontInfo(ui::detail::defaultFont()).pixelSize());
        }
        QVERIFY2(!open.first()->isModal(), "the game goes on behind the message");
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // An error raised without plain words is shown by its name.
    void anotherErrorIsShownAsItIs() {
        core::guardedCall([] { throw core::RuntimeError("Out of bombs"); });
        QCOMPARE(openMessages().size(), 1);
        QCOMPARE(openMessages().first()->text(), QString("Out of bombs"));
    }

    // The words on one line as wide as they are, whatever the screen's width; words too long
    // for one line within the game window's width wrap, and the report stays narrower than
    // the game window (534 pixels).
    void wordsLaidOutByTheirOwnWidth_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << QString(OverflowWords) << 1;
        QTest::newRow("long") << QString(OverflowWords).repeated(4) << 2;
    }

    void wordsLaidOutByTheirOwnWidth() {
        QFETCH(QString, words);
        QFETCH(int, lines);
        core::guardedCall([&] { throw core::RuntimeError(words.toStdString()); });
        application_->processPendingEvents();
        QMessageBox& box = *openMessages().value(0);
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->height() / metrics.lineSpacing(), lines);
        QVERIFY2(box.width() < 534, qPrintable(QString::number(box.width())));
        if (lines == 1) {
            QVERIFY(label->width() >= metrics.horizontalAdvance(words));
        }
    }

    void aClosedMessageLetsTheNextErrorBeReported() {
        raiseOverflow();
        openMessages().first()->close();
        application_->processPendingEvents(); // the closed box is deleted
        QCOMPARE(openMessages().size(), 0);
        raiseOverflow();
        QCOMPARE(openMessages().size(), 1);
    }

    // Before the application sets its reporter, and after it has gone, as when start-up
    // fails: the same form as the command line's messages, the program's name as typed.
    void withoutApplicationTheErrorIsOneLineOnStandardError() {
        application_.reset();
        QTemporaryFile capture;
        QVERIFY(capture.open());
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        dup2(capture.handle(), STDERR_FILENO);
        raiseOverflow();
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        capture.seek(0);
        QCOMPARE(capture.readAll(), QByteArray("drovana: Overflow\n"));
    }

  private:
    std::unique_ptr<ui::Application> application_;
};

QTEST_APPLESS_MAIN(ErrorReportTest)
#include "error_report_test.moc"
