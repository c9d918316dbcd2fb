// SPDX-License-Identifier: MIT
// The program's own report of an unhandled error (the score's overflow): one non-modal
// message titled "Drovana" at a time, the overflow told in plain words, and the game's timers
// go on meanwhile.
#include "ui/application.h"
#include "ui/errors.h"
#include "ui/int16.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <memory>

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
    ui::guardedCall([] {
        ui::Int16 score = 32767;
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
        ui::guardedCall([] { throw ui::RuntimeError("Out of bombs"); });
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

  private:
    std::unique_ptr<ui::Application> application_;
};

QTEST_APPLESS_MAIN(ErrorReportTest)
#include "error_report_test.moc"
