// SPDX-License-Identifier: MIT
#include "script_run.h"

#include <QProcess>
#include <QRegularExpression>

namespace tests {

namespace {

constexpr int ToolTimeoutMs = 120'000; // a bound for a hung tool, not a measure of speed

// Rewrites only lines with a single word after shot: "shot start" becomes "shot frmMain
// <folder>/start.png", while "shot frmMain a.png" or a name with a hyphen passes through
// unchanged.
QString expandShots(const QString& script, const QString& folder) {
    static const QRegularExpression shotLine(QStringLiteral("^(\\s*)shot (\\w+)\\s*$"),
                                             QRegularExpression::MultilineOption);
    QString expanded = script;
    expanded.replace(shotLine, QStringLiteral("\\1shot frmMain %1/\\2.png").arg(folder));
    return expanded;
}

} // namespace

ScriptRun::ScriptRun(const QString& script, int scale, const QStringList& arguments) {
    if (!folder_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    tool.setProcessEnvironment(environment);
    // Files the tool writes under relative paths land in the temporary folder and go with it.
    tool.setWorkingDirectory(folder_.path());
    tool.start(QStringLiteral(DROVANA_SCRIPT_TOOL), arguments);
    if (!tool.waitForStarted()) {
        error_ = QStringLiteral("drovana-script did not start: ") + tool.errorString();
        return;
    }
    tool.write(expandShots(script, folder_.path()).toUtf8());
    // The end of input tells the tool that no more lines will come.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(ToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        error_ = QStringLiteral("drovana-script did not finish");
        return;
    }
    // A crash leaves no meaningful exit code, so -1 stands for it and fails the check below.
    const int exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    output_ = QString::fromUtf8(tool.readAllStandardOutput());
    const QString errors = QString::fromUtf8(tool.readAllStandardError());
    // Parsed before the status is judged, so the dumps printed before a failure can still be read.
    parsed_ = parseRun(output_);
    if (exitCode != 0 || errors.contains(QStringLiteral("drovana-script:"))) {
        // The tool's own text is filled in last, so a "%1" inside it stays as written.
        error_ =
            QStringLiteral("drovana-script ended with status %1:\n%2").arg(exitCode).arg(errors);
    }
}

// Read from the folder at each call, in one pixel format, since images of different formats never
// compare equal.
QImage ScriptRun::shot(const QString& name) const {
    const QImage image(folder_.filePath(name + QStringLiteral(".png")));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// An index out of range and an unknown name both give an empty string, which twips() turns into 0.
QString ScriptRun::value(int dump, const QString& name) const {
    if (dump < 0 || dump >= parsed_.dumps.size()) {
        return {};
    }
    return parsed_.dumps.at(dump).value(name);
}

} // namespace tests
