// SPDX-License-Identifier: MIT
// The program's own report of an unhandled error (the score's overflow): one non-modal
// message titled "Drovana" at a time, and the game's timers go on meanwhile.
#include "core/errors.h"
#include "core/int16.h"
#include "ui/application.h"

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
        QCOMPARE(open.first()->text(), QString("Overflow"));
        QVERIFY2(!open.first()->isModal(), "the game goes on behind the message");
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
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
