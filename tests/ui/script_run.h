// SPDX-License-Identifier: MIT
// Runs drovana-script as a child process on a short script and gives back what it printed:
// the state blocks of its `dump` lines and the pictures of its `shot` lines.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>

class ScriptRun {
  public:
    // Runs the script at the given QT_SCALE_FACTOR. In the script, "shot NAME" stands for
    // "shot frmMain <folder>/NAME.png".
    ScriptRun(const QString& script, int scale);

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    // The picture taken by "shot NAME"; a null image if there is none.
    QImage shot(const QString& name) const;

    // A value of the state block printed by the dump-th `dump` (0 for the first).
    QString value(int dump, const QString& name) const;
    float twips(int dump, const QString& name) const { return value(dump, name).toFloat(); }
    int dumpCount() const { return int(dumps_.size()); }

  private:
    void parseDumps(const QString& output);

    QTemporaryDir folder_;
    QString error_;
    QList<QHash<QString, QString>> dumps_;
};
