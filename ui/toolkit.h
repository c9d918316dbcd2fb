// SPDX-License-Identifier: MIT
// The toolkit as the Application holds it: Qt's application object, which keeps the door of
// the player's inputs, the pictures' cache and the error report.
#pragma once

#include "ui/application.h"
#include "ui/error_report.h"
#include "ui/input.h"
#include "ui/look/picture_cache.h"

#include <QApplication>

namespace ui {

namespace detail {

// Qt's application object with the door every input of the player comes through, one for
// each toolkit: the controls find it through Qt's own instance (ui/input.h).
class ToolkitApplication : public QApplication {
  public:
    ToolkitApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    InputDoor door;
};

} // namespace detail

struct Application::Toolkit {
    // The toolkit sees the program's name alone: its own options (-reverse, -stylesheet,
    // -platform ...) are not taken from the command line.
    explicit Toolkit(char* programName) : argv0{programName, nullptr}, app(argc, argv0) {}
    int argc = 1;
    char* argv0[2];
    detail::ToolkitApplication app;
    detail::PictureCache pictures;
    detail::ErrorReport errorReport;
};

} // namespace ui
