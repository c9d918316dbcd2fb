// SPDX-License-Identifier: MIT
// Runs drovana-script as a child process on a script and gives back what it printed: the
// state blocks of its `dump` lines and the pictures of its `shot` lines, or why it stopped.
// The one runner of the script tool for the tests.
#pragma once

#include "dump_parser.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tests {

class ScriptRun {
  public:
    // Runs the script, given as its text on standard input, at the given QT_SCALE_FACTOR, in
    // a folder of its own. In the script, "shot NAME" stands for
    // "shot frmMain <folder>/NAME.png".
    // ARGUMENTS go to the tool before the script (--language CODE).
    explicit ScriptRun(const QString& script, int scale = 1, const QStringList& arguments = {});

    // True if the tool ran the whole script: status 0 and no message of its own.
    bool ok() const { return error_.isEmpty(); }
    // Why not, with its status and standard error; empty if it did.
    const QString& error() const { return error_; }

    const QString& output() const { return output_; }
    const ParsedRun& parsed() const { return parsed_; }

    // The picture taken by "shot NAME"; a null image if there is none.
    QImage shot(const QString& name) const;

    // A value of the state block printed by the dump-th `dump` (0 for the first).
    QString value(int dump, const QString& name) const;
    float twips(int dump, const QString& name) const { return value(dump, name).toFloat(); }

  private:
    QTemporaryDir folder_;
    QString error_;
    QString output_;
    ParsedRun parsed_;
};

} // namespace tests
