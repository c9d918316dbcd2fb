// SPDX-License-Identifier: MIT
#include "desktop/toolkit_start.h"

#include "core/errors.h"
#include "desktop/language.h"
#include "desktop/message_text.h"
#include "desktop/termination_signals.h"
#include "desktop/unfinished_files.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace desktop {

namespace {

// Holds back the toolkit's messages while it starts, then replays them or ends the program. The
// watch's constructor installs holdMessage(), which stores messages in held until the destructor
// restores the former handler and sends them on. A fatal message goes instead to
// reportNoDisplay(), which searches held for the cause, prints one line and exits. The handler is
// a plain function, so what it shares with the watch lives at file level.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

// "DISPLAY=:5" or "DISPLAY not set".
std::string describeVariable(const char* name) {
    // qgetenv() gives an empty array for an unset variable and for one set to nothing, so both
    // read as "not set".
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? std::string(name) + " not set"
                           : std::string(name) + "=" + shownInMessage(value.toStdString());
}

bool platformMissing() {
    for (const HeldMessage& message : held) {
        if (message.text.contains("Could not find the Qt platform plugin")) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void reportNoDisplay() {
    // The cause comes from a message held earlier; the fatal one is not in held, as holdMessage()
    // calls this before storing it.
    if (platformMissing()) {
        const std::string why =
            QString::fromStdString(translated("drovana",
                                              "cannot open a display: the toolkit has no "
                                              "platform %1; unset QT_QPA_PLATFORM, or set it "
                                              "to xcb (X11) or wayland"))
                .arg(QString::fromStdString(describeVariable("QT_QPA_PLATFORM")))
                .toStdString();
        std::fprintf(stderr, "%s\n", core::programMessage(why).c_str());
        // std::_Exit() runs no destructors or exit handlers and need not flush streams, so the
        // line is flushed first.
        std::fflush(stderr);
        removeUnfinishedFiles();
        std::_Exit(1);
    }
    std::string known = describeVariable("DISPLAY") + ", " + describeVariable("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        known += ", " + describeVariable("QT_QPA_PLATFORM");
    }
    const std::string why =
        QString::fromStdString(translated("drovana",
                                          "cannot open a display (%1): run it in a desktop "
                                          "session, or set DISPLAY (X11) or WAYLAND_DISPLAY "
                                          "(Wayland) to a running one"))
            .arg(QString::fromStdString(known))
            .toStdString();
    std::fprintf(stderr, "%s\n", core::programMessage(why).c_str());
    std::fflush(stderr);
    // Nothing of the program has started yet, and the half-made toolkit must not be
    // torn down: leave at once, with no file of ours left beside a recording's name.
    removeUnfinishedFiles();
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        reportNoDisplay();
    }
    // The context holds bare pointers that need not outlive this call, so the category is copied;
    // a null one becomes empty.
    held.push_back({type, context.category ? context.category : "", text});
}

} // namespace

ToolkitStartWatch::ToolkitStartWatch() {
    previousHandler = qInstallMessageHandler(holdMessage);
    endAtOnceWhileToolkitStarts(true);
}

ToolkitStartWatch::~ToolkitStartWatch() {
    endAtOnceWhileToolkitStarts(false);
    // This must come before the replay: qt_message_output() goes through the installed handler,
    // and holdMessage() would append to held while the loop walks it.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace desktop
