// SPDX-License-Identifier: MIT
#include "ui/accessibility_bus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QPointer>

namespace ui::detail {

namespace {

// Where the bridge keeps its objects, one path per accessible object's id, and the name of
// its connection to the accessibility bus.
const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString BridgeConnection = QStringLiteral("a11y");

// Stands at the bridge's place on the bus: answers GetAttributes for the objects that have
// some, and hands every other call, and the introspection, to the bridge.
class AttributesInFront : public QDBusVirtualObject {
  public:
    AttributesInFront(QDBusVirtualObject* bridge,
                      std::function<ObjectAttributes(QAccessibleInterface&)> attributesOf)
        : bridge_(bridge), attributesOf_(std::move(attributesOf)) {}

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == QLatin1String("org.a11y.atspi.Accessible") &&
            message.member() == QLatin1String("GetAttributes")) {
            if (QAccessibleInterface* object = objectAt(message.path())) {
                const ObjectAttributes attributes = attributesOf_(*object);
                if (!attributes.isEmpty()) {
                    return connection.send(message.createReply(QVariant::fromValue(attributes)));
                }
            }
        }
        return bridge_ && bridge_->handleMessage(message, connection);
    }

  private:
    static QAccessibleInterface* objectAt(const QString& path) {
        if (!path.startsWith(ObjectsPath + QLatin1Char('/'))) {
            return nullptr;
        }
        bool number = false;
        const uint id = path.mid(ObjectsPath.size() + 1).toUInt(&number);
        return number ? QAccessible::accessibleInterface(QAccessible::Id(id)) : nullptr;
    }

    QPointer<QDBusVirtualObject> bridge_;
    std::function<ObjectAttributes(QAccessibleInterface&)> attributesOf_;
};

// Puts the answerer in front of the bridge, once, where the bridge is on the bus; without
// the bridge the objects keep the attributes it gives (none).
void standInFront(const std::function<ObjectAttributes(QAccessibleInterface&)>& attributesOf) {
    QDBusConnection bus(BridgeConnection);
    auto* bridge = bus.isConnected()
                       ? qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(ObjectsPath))
                       : nullptr;
    if (!bridge || dynamic_cast<AttributesInFront*>(bridge)) {
        return;
    }
    auto* front = new AttributesInFront(bridge, attributesOf);
    front->setParent(bridge);
    bus.unregisterObject(ObjectsPath, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(ObjectsPath, front, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(ObjectsPath, bridge, QDBusConnection::SubPath);
        delete front;
    }
}

// The bridge goes on the bus just after accessibility turns on; the answerer stands in front
// of it as soon as the event loop runs after that.
class BridgeWatch : public QAccessible::ActivationObserver {
  public:
    explicit BridgeWatch(std::function<ObjectAttributes(QAccessibleInterface&)> attributesOf)
        : attributesOf_(std::move(attributesOf)) {}

    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { standInFront(attributesOf_); },
                Qt::QueuedConnection);
        }
    }

  private:
    std::function<ObjectAttributes(QAccessibleInterface&)> attributesOf_;
};

} // namespace

void serveObjectAttributes(std::function<ObjectAttributes(QAccessibleInterface&)> attributesOf) {
    qDBusRegisterMetaType<ObjectAttributes>();
    // As long as Qt's list of observers, which holds it; every application gives the same.
    static BridgeWatch watch(std::move(attributesOf));
    QAccessible::installActivationObserver(&watch);
    if (QAccessible::isActive()) {
        watch.accessibilityActiveChanged(true);
    }
}

} // namespace ui::detail
