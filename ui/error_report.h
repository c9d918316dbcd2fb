// SPDX-License-Identifier: MIT
// The program's report of an error the game does not handle (the score's overflow): one
// message at a time, titled "Drovana", in the words the rule that raised it gives, with a
// button "Ok". It is not modal, so the game goes on behind it, and it is drawn as the game's
// own windows are: the standard scheme's colours, the game's font and the classic style,
// whatever the desktop's theme.
#pragma once

#include <QPointer>

#include <string>

class QMessageBox;

namespace ui::detail {

class ErrorReport {
  public:
    ErrorReport() = default;
    ~ErrorReport() { close(); }
    ErrorReport(const ErrorReport&) = delete;
    ErrorReport& operator=(const ErrorReport&) = delete;

    // Shows `words`; while a report is open, it is raised instead and the words are dropped.
    void show(const std::string& words);
    // Closes the open report, if any, at once.
    void close();

    // The open report; null if none.
    QMessageBox* box() const;

  private:
    QPointer<QMessageBox> box_;
};

} // namespace ui::detail
