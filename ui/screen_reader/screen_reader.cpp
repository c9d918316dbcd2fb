// SPDX-License-Identifier: MIT
// The screen reader's view hooks onto the controls as the toolkit has started: Qt's
// accessibility factory for the game's widgets (after Qt's own for its widgets, so that it
// is asked first), the labels' changes, and what the toolkit does beyond them. The controls call
// nothing of it by name: a program has it by linking it.
#include "ui/application.h"
#include "ui/screen_reader/interfaces.h"
#include "ui/screen_reader/toolkit_watch.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

void watchForScreenReaders() {
    using namespace ui::detail;
    QAccessible::installFactory(makeInterface);
    Surface::watchLabels(tellLabelChange);
    Surface::speakThrough(sayOn);
    auto* watch = new ToolkitWatch;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

const bool hooked = (ui::Application::addStartHook(watchForScreenReaders), true);

} // namespace
