// SPDX-License-Identifier: MIT
// The object attributes of the accessible objects on the desktop's accessibility bus
// (AT-SPI): Qt 6.4's bridge answers every GetAttributes with none, so the program answers
// it itself for the objects that have some, and leaves every other call to the bridge.
#pragma once

#include <QMap>
#include <QString>

#include <functional>

class QAccessibleInterface;

namespace ui::detail {

using ObjectAttributes = QMap<QString, QString>;

// Answers GetAttributes with `attributesOf` where it gives any, from the moment the bridge
// is on the bus (now, or once a screen reader turns accessibility on).
void serveObjectAttributes(std::function<ObjectAttributes(QAccessibleInterface&)> attributesOf);

} // namespace ui::detail
