// SPDX-License-Identifier: MIT
// Long random play through drovana-script, from fixed seeds: thousands of keys (arrows, the
// space bar, letters, digits and other keys, with and without modifiers), game menu
// commands (Pause or Unpause by the current caption) and waits of up to two seconds, with a
// dump after each, and "Exit" at the end (the one command that ends a run). Every state must
// be one the rules can reach, and a second run of the same script must print the same. A failure
// names the seed and writes the shortest failing prefix of the script beside the test.
#include "random_script.h"
#include "state_invariants.h"

#include "tests/support/script_run.h"

#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

constexpr int CommandsPerSeed = 2500;

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    file.write(text.toUtf8());
    return true;
}

// The first `count` commands, each followed by its dump, as a script of their own.
QString prefixScript(const QStringList& commands, qsizetype count) {
    QString text;
    for (qsizetype i = 0; i < count && i < commands.size(); ++i) {
        text += commands[i] + "\ndump\n";
    }
    return text;
}

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

  private slots:
    void statesStayReachable_data();
    void statesStayReachable();

  private:
    void reportFailure(unsigned seed, const QStringList& commands, qsizetype failingCommand,
                       const QString& what);
};

void RandomPlayTest::statesStayReachable_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
}

void RandomPlayTest::statesStayReachable() {
    QFETCH(unsigned, seed);
    const RandomScript script(seed, CommandsPerSeed);
    qInfo("seed %u: %d commands", seed, CommandsPerSeed);

    const QString text = prefixScript(script.commands(), script.commands().size()) + "menu Exit\n";
    const tests::ScriptRun first(text);
    const tests::ParsedRun& parsed = first.parsed();
    const InvariantCheck check = checkRun(parsed, script);
    if (!check.ok) {
        reportFailure(seed, script.commands(), check.failingCommand, check.what);
        QFAIL(qPrintable(check.what));
    }
    if (!first.ok()) {
        reportFailure(seed, script.commands(), parsed.dumps.size(),
                      "the tool stopped: " + first.error());
        QFAIL("the tool did not run the whole script");
    }
    QCOMPARE(parsed.dumps.size(), script.commands().size());
    QVERIFY2(parsed.exited && first.output().endsWith("\nexit\n"), "Exit ends the run");

    const tests::ScriptRun second(text);
    if (second.output() != first.output()) {
        const qsizetype differing = tests::firstDifferingDump(parsed, second.parsed());
        reportFailure(seed, script.commands(), differing, "a second run printed otherwise");
        QFAIL("two runs of the same script differ");
    }
}

// failingCommand counts from 0; the prefix up to and including it fails.
void RandomPlayTest::reportFailure(unsigned seed, const QStringList& commands,
                                   qsizetype failingCommand, const QString& what) {
    const qsizetype length = failingCommand + 1;
    const QString path = QString("random_play_seed%1_prefix.script").arg(seed);
    writeFile(path, prefixScript(commands, length));
    qWarning("seed %u: after command %lld (%s): %s", seed, qlonglong(length),
             qPrintable(failingCommand < commands.size() ? commands[failingCommand] : "end"),
             qPrintable(what));
    qWarning("the failing prefix of %lld commands is in %s; its last commands:", qlonglong(length),
             qPrintable(path));
    for (qsizetype i = std::max<qsizetype>(0, length - 12); i < length && i < commands.size();
         ++i) {
        qWarning("  %s", qPrintable(commands[i]));
    }
}

QTEST_GUILESS_MAIN(RandomPlayTest)

#include "random_play_test.moc"
