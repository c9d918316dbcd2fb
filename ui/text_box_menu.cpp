// SPDX-License-Identifier: MIT
#include "ui/text_box_menu.h"

#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/look/standard_scheme_style.h"
#include "ui/translated.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace ui::detail {

namespace {

bool canPaste() {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    return clipboard && clipboard->hasText();
}

bool hasSelection(const QLineEdit& box) {
    return box.hasSelectedText() && box.echoMode() == QLineEdit::Normal;
}

// One item of the menu: its caption, its shortcut as the classic desktop writes it, what it
// does to the box, and whether it is enabled now.
struct Item {
    const char* caption;
    const char* shortcut;
    void (*act)(QLineEdit&);
    bool (*enabled)(const QLineEdit&);
};

// The classic desktop's edit menu has no Redo item; the keys the box redoes with stay the
// box's own.
const Item UndoItem = {
    "&Undo", "Ctrl+Z", [](QLineEdit& box) { box.undo(); },
    [](const QLineEdit& box) { return !box.isReadOnly() && box.isUndoAvailable(); }};
const Item EditItems[] = {
    {"Cu&t", "Ctrl+X", [](QLineEdit& box) { box.cut(); },
     [](const QLineEdit& box) { return !box.isReadOnly() && hasSelection(box); }},
    {"&Copy", "Ctrl+C", [](QLineEdit& box) { box.copy(); },
     [](const QLineEdit& box) { return hasSelection(box); }},
    {"&Paste", "Ctrl+V", [](QLineEdit& box) { box.paste(); },
     [](const QLineEdit& box) { return !box.isReadOnly() && canPaste(); }},
    {"&Delete", "Del", [](QLineEdit& box) { box.del(); },
     [](const QLineEdit& box) { return !box.isReadOnly() && box.hasSelectedText(); }},
};
const Item SelectAllItem = {"Select &All", "Ctrl+A", [](QLineEdit& box) { box.selectAll(); },
                            [](const QLineEdit& box) {
                                return !box.text().isEmpty() &&
                                       box.selectedText().size() != box.text().size();
                            }};

void addItem(QMenu& menu, QLineEdit& box, const Item& item) {
    QAction* action = menu.addAction(translated(item.caption));
    // Shown beside the caption, and a key of the open menu only, a window of its own that
    // goes once closed: in the box itself the same keys are the box's own.
    action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    action->setEnabled(item.enabled(box));
    QObject::connect(action, &QAction::triggered, &box, [&box, act = item.act] { act(box); });
}

} // namespace

QMenu* openTextBoxMenu(QLineEdit& box, QPoint at) {
    auto* menu = new QMenu(&box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own, which takes nothing from the box's window: the game's colours,
    // font and style, as the menu bar's lists have them.
    menu->setPalette(standardSchemePalette());
    menu->setFont(defaultFont());
    drawInStandardScheme(*menu);
    addItem(*menu, box, UndoItem);
    menu->addSeparator();
    for (const Item& item : EditItems) {
        addItem(*menu, box, item);
    }
    menu->addSeparator();
    addItem(*menu, box, SelectAllItem);
    menu->popup(at);
    return menu;
}

} // namespace ui::detail
