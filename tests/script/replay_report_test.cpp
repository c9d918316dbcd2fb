// SPDX-License-Identifier: MIT
// The report of the score's overflow, opened by a replay in the window: once the replay has
// ended (and while it plays), the player's Ok, Enter and Escape close it, though the player's
// keys and clicks reach none of the game's windows while a recording is watched.
#include "script/replay.h"

#include "core/errors.h"
#include "game/game_window.h"
#include "ui/application.h"
#include "ui/error_report.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>

namespace {

char name[] = "replay_report_test";

// The ship steps left, fires and hits the falling bomb at 750 ms (tests/game/laser_hit), its
// score at 32767 already: the hit overflows. The recording ends on its dump, after it.
const QByteArray OverflowingRecording = "# Recording of drovana 1.0.0\n" +
                                        QByteArray("key Left\n").repeated(14) +
                                        "menu 1 Bomb\nkey Space\nwait 750\ndump\n";

QMessageBox* openReport() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

} // namespace

class ReplayReportTest : public QObject {
    Q_OBJECT

  private slots:
    void okClosesTheReport_data();
    void okClosesTheReport();
};

void ReplayReportTest::okClosesTheReport_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("a click on Ok") << "click";
}

void ReplayReportTest::okClosesTheReport() {
    QFETCH(QString, how);
    QTemporaryDir folder;
    const QString path = folder.filePath("game.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(OverflowingRecording);
    file.close();
    std::string why;
    const std::unique_ptr<script::Replay> replay = script::Replay::load(path.toStdString(), why);
    QVERIFY2(replay, why.c_str());

    ui::Application application(name, ui::Clock::Virtual);
    {
        // The report the program shows on the real clock, on the test's virtual one.
        ui::detail::ErrorReport report;
        core::setErrorReporter(
            [&report](const std::string&, const std::string& words) { report.show(words); });
        game::GameWindow game(application);
        application.processPendingEvents();
        game.Score = 32767; // as in the game's rules test: the overflow at the next hit
        std::ostringstream out, errors;
        replay->start(application, game, out, errors);
        application.virtualClock().advance(1000);
        application.processPendingEvents();
        QVERIFY2(!out.str().empty(), "the replay reached its dump");
        QCOMPARE(errors.str(), std::string());
        QVERIFY2(replay->text().empty(), "the replay has ended");

        QMessageBox* shown = openReport();
        QVERIFY2(shown, "the overflow is reported");
        QVERIFY(shown->text().startsWith("Overflow"));
        QAbstractButton* ok = shown->buttons().value(0);
        QVERIFY(ok);
        shown->activateWindow();
        if (how == "Enter") {
            QTest::keyClick(shown, Qt::Key_Return);
        } else if (how == "Escape") {
            QTest::keyClick(shown, Qt::Key_Escape);
        } else {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        application.processPendingEvents();
        const bool closed = !openReport();
        core::setErrorReporter(nullptr);
        QVERIFY2(closed, qPrintable(how + " left the report open"));
    }
}

QTEST_APPLESS_MAIN(ReplayReportTest)
#include "replay_report_test.moc"
