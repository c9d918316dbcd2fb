// SPDX-License-Identifier: MIT
#include "ui/toolkit_notes.h"

#include <string_view>

namespace ui::detail {

namespace {

// The font machinery's notes on what it looked for and did not find: a family for a
// missing face, or OpenType tables for an unusual script typed into a text box (dozens of
// lines for one Khmer word).
bool isFontNote(const QMessageLogContext& context, const QString& text) {
    const std::string_view category = context.category ? context.category : "";
    return category.starts_with("qt.qpa.fonts") || category.starts_with("qt.text.font") ||
           text.trimmed().startsWith("OpenType support missing for");
}

} // namespace

// Drops the notes that say nothing about the game, so that the script tool's standard error
// carries its own lines: the offscreen platform's on what it cannot do (raise, size hints),
// expected there, the notice that XDG_RUNTIME_DIR is not set, which a script run without a
// desktop session always meets, and the font notes. Every other message of the toolkit,
// its warnings included, still goes out: it may tell of a fault of ours.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support") ||
        text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set") ||
        (type != QtFatalMsg && isFontNote(context, text))) {
        return;
    }
    qt_message_output(type, context, text);
}

} // namespace ui::detail
