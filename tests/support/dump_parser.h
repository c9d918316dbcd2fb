// SPDX-License-Identifier: MIT
// The script tool's output read back: the state blocks its `dump` lines print, the `error`
// lines before each, and whether it printed `exit`.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tests {

// One state block: NAME to VALUE, as printed ("True", "\"1\"", "2086.7349").
using State = QHash<QString, QString>;

struct ParsedRun {
    QList<State> dumps;
    QList<QStringList> errorsBefore; // the `error` lines printed before each dump
    bool exited = false;             // the tool printed `exit`: the program ended
};

ParsedRun parseRun(const QString& output);

// The index of the first dump that differs between two runs (or the shorter one's length).
qsizetype firstDifferingDump(const ParsedRun& a, const ParsedRun& b);

} // namespace tests
