// SPDX-License-Identifier: MIT
// The program's own report of an unhandled error (the score's overflow): one non-modal
// message titled "Drovana" at a time, the overflow told in plain words, and the game's timers
// go on meanwhile; with no application, one line "drovana: ..." on standard error.
#include "core/errors.h"
#include "core/int16.h"
#include "ui/application.h"

#include <QApplication>
#include <QMessageBox>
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

void raiseOverflow() {
    core::guardedCall([] {
        core::Int16 score = 32767;
        score = score.plusOne();
    });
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
        QCOMPARE(open.first()->text(),
                 QString("Overflow: the score cannot count past 32767. It stays at 32767, and "
                         "play goes on."));
        QVERIFY2(!open.first()->isModal(), "the game goes on behind the message");
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Only the overflow has words of its own; any other error is shown as it was raised.
    void anotherErrorIsShownAsItIs() {
        core::guardedCall([] { throw core::RuntimeError("Out of bombs"); });
        QCOMPARE(openMessages().size(), 1);
        QCOMPARE(openMessages().first()->text(), QString("Out of bombs"));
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
