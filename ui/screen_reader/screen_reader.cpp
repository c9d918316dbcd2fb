// SPDX-License-Identifier: MIT
#include "ui/screen_reader/screen_reader.h"

#include "ui/application.h"
#include "ui/screen_reader/interfaces.h"
#include "ui/screen_reader/toolkit_watch.h"

#include <QAccessible>
#include <QCoreApplication>

namespace ui {

// The application stands for the toolkit, which must have started.
void joinScreenReader(Application&) {
    using namespace detail;
    QAccessible::installFactory(makeInterface);
    Surface::watchLabels(tellLabelChange);
    Surface::speakThrough(sayOn);
    auto* watch = new ToolkitWatch;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

} // namespace ui
