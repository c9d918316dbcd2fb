// SPDX-License-Identifier: MIT
// The output of a random script read back, and the invariants every state must keep: only
// positions the rules can give, at most one round tick, a score that never falls, and the
// clock, pause caption and round that the commands themselves decided.
#pragma once

#include "random_script.h"

#include "tests/support/dump_parser.h"

#include <QString>

struct InvariantCheck {
    bool ok = true;
    qsizetype failingCommand = -1;
    QString what;
};

InvariantCheck checkRun(const tests::ParsedRun& run, const RandomScript& script);
