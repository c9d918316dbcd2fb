// SPDX-License-Identifier: MIT
#include "dump_parser.h"

#include <algorithm>

namespace tests {

// Turns the tool's printed text into dumps that two runs can be compared by. Error lines gather
// until a block closes, so errorsBefore and dumps stay the same length and share indexes.
ParsedRun parseRun(const QString& output) {
    ParsedRun run;
    State block;
    QStringList errors;
    for (const QString& line : output.split('\n')) {
        if (line == "exit") {
            run.exited = true;
        } else if (line.startsWith("error ")) {
            errors << line;
        } else if (line.isEmpty()) {
            // Consecutive empty lines add no empty dump.
            if (!block.isEmpty()) {
                run.dumps << block;
                run.errorsBefore << errors;
                block.clear();
                errors.clear();
            }
        } else {
            const qsizetype blank = line.indexOf(' ');
            // Without a blank, left(-1) keeps the whole line as the name.
            block.insert(line.left(blank), blank < 0 ? QString() : line.mid(blank + 1));
        }
    }
    if (!block.isEmpty()) { // a block cut short by the end of the output
        run.dumps << block;
        run.errorsBefore << errors;
    }
    return run;
}

qsizetype firstDifferingDump(const ParsedRun& a, const ParsedRun& b) {
    const qsizetype common = std::min(a.dumps.size(), b.dumps.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a.dumps[i] != b.dumps[i] || a.errorsBefore[i] != b.errorsBefore[i]) {
            return i;
        }
    }
    // Runs of 3 and 5 dumps that agree throughout give 3.
    return common;
}

} // namespace tests
