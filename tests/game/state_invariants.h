// SPDX-License-Identifier: MIT
// The output of a random script read back, and the invariants every state must keep: only
// positions the rules can give, at most one round tick, a score that never falls, and the
// clock, pause caption and round that the commands themselves decided.
#pragma once

#include "random_script.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct ParsedRun {
    QList<QHash<QString, QString>> dumps;
    QList<QStringList> errorsBefore; // the `error` lines printed before each dump
    bool exited = false;             // the tool printed `exit`: the program ended
};

ParsedRun parseRun(const QString& output);

struct InvariantCheck {
    bool ok = true;
    qsizetype failingCommand = -1;
    QString what;
};

InvariantCheck checkRun(const ParsedRun& run, const RandomScript& script);

// The index of the first dump that differs between two runs (or the shorter one's length).
qsizetype firstDifferingDump(const ParsedRun& a, const ParsedRun& b);
