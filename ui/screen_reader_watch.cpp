// SPDX-License-Identifier: MIT
#include "ui/screen_reader_watch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QVariantMap>

namespace ui {

namespace {

// Follows one boolean property on the session bus and passes on its flips. Follower subscribes to
// the change signal before it asks for the present value, so that a change between the two is not
// missed. Signals and replies both end in take(), which drops repeats and calls the handler.
const QString BusService = QStringLiteral("org.a11y.Bus");
const QString BusPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString Property = QStringLiteral("ScreenReaderEnabled");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

class ScreenReaderWatch::Follower : public QObject {
    Q_OBJECT

  public:
    explicit Follower(std::function<void(bool)> changed) : changed_(std::move(changed)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Without a session bus nothing is subscribed or asked: running() stays false and the
        // handler is never called.
        if (!bus.isConnected()) {
            return;
        }
        // The slot is found by its signature as text at run time, so renaming it or changing its
        // parameters still compiles but ends the notifications.
        bus.connect(BusService, BusPath, PropertiesInterface, QStringLiteral("PropertiesChanged"),
                    this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        // A launcher that comes after the game may hold a reader's setting already.
        auto* launcher = new QDBusServiceWatcher(BusService, bus,
                                                 QDBusServiceWatcher::WatchForRegistration, this);
        connect(launcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { askOnce(); });
        askOnce();
    }

    bool running() const { return running_; }

  private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        // The signal names the interface whose properties changed; those of other interfaces on
        // the same path are passed over.
        if (interface == StatusInterface && changed.contains(Property)) {
            take(changed.value(Property).toBool());
        }
    }

  private:
    // Asked without waiting, and only of a launcher already there: a call that starts the
    // name would start one where the desktop has none.
    void askOnce() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusMessage get =
            QDBusMessage::createMethodCall(BusService, BusPath, PropertiesInterface, "Get");
        get << StatusInterface << Property;
        get.setAutoStartService(false);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* call) {
                    const QDBusPendingReply<QDBusVariant> reply = *call;
                    // An error, such as no launcher on the bus, leaves the last known answer
                    // standing.
                    if (!reply.isError()) {
                        take(reply.value().variant().toBool());
                    }
                    // Deleted later, since the watcher is still emitting the signal that called
                    // this.
                    call->deleteLater();
                });
    }

    void take(bool running) {
        if (running == running_) {
            return;
        }
        // Stored before the call, so that a handler asking running() gets the new answer. From the
        // initial false, a first reply of false calls nothing; true calls it once.
        running_ = running;
        changed_(running);
    }

    std::function<void(bool)> changed_;
    bool running_ = false;
};

ScreenReaderWatch::ScreenReaderWatch(std::function<void(bool running)> changed)
    : follower_(std::make_unique<Follower>(std::move(changed))) {}

ScreenReaderWatch::~ScreenReaderWatch() = default;

bool ScreenReaderWatch::running() const {
    return follower_->running();
}

} // namespace ui

#include "screen_reader_watch.moc"
