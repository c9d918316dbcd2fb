// SPDX-License-Identifier: MIT
#include "ui/screen_reader_watch.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <unistd.h>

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

const QString RegistryService = QStringLiteral("org.a11y.atspi.Registry");
const QString RegistryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString RegistryInterface = QStringLiteral("org.a11y.atspi.Registry");
const QString DBusService = QStringLiteral("org.freedesktop.DBus");
const QString DBusPath = QStringLiteral("/org/freedesktop/DBus");

// The watch's own connection to the accessibility bus, apart from the toolkit's.
const QString ConnectionName = QStringLiteral("drovana-screen-reader-watch");

// What tells a screen reader apart from the other clients of the accessibility bus is the
// program it is. What a client listens for does not: an on-screen keyboard follows the
// focus and the caret as a reader does, and an accessibility inspector listens for whatever
// its user picks. So a client that registers listeners is a reader when its process is
// named as one of the readers of this desktop: Orca (which names its process so) and
// Odilia. A reader of another name leaves the cues off; the player's own switch is for it.
bool isReaderProcess(quint32 pid) {
    if (pid == quint32(getpid())) {
        return false;
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray name = comm.readAll().trimmed();
    return name == "orca" || name == "odilia";
}

QDBusMessage notStarting(QDBusMessage call) {
    call.setAutoStartService(false); // a call that starts a name starts what the desktop lacks
    return call;
}

} // namespace

// A reader runs while the desktop's setting says so (until a reader seen on the bus since
// the setting came on has gone: the setting stays on after a reader is killed), or while a
// reader is a client of the accessibility bus, however it was started (Orca from a terminal
// or an autostart entry leaves the setting off). Both are followed by the buses' signals
// alone, so the watch costs no wake-up while nothing changes.
class ScreenReaderWatch::Follower : public QObject {
    Q_OBJECT

  public:
    explicit Follower(std::function<void(bool)> changed) : changed_(std::move(changed)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            return;
        }
        bus.connect(BusService, BusPath, PropertiesInterface, QStringLiteral("PropertiesChanged"),
                    this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        // A launcher that comes after the game (as at login) may hold a reader's setting
        // already, and has a bus to join; one that goes takes its bus and its readers along.
        auto* launcher = new QDBusServiceWatcher(BusService, bus,
                                                 QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(launcher, &QDBusServiceWatcher::serviceRegistered, this,
                [this] { launcherCame(); });
        connect(launcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { launcherWent(); });
        launcherCame();
    }

    ~Follower() override { QDBusConnection::disconnectFromBus(ConnectionName); }

    bool running() const { return running_; }

  private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        if (interface == StatusInterface && changed.contains(Property)) {
            takeSetting(changed.value(Property).toBool());
        }
    }

    void listenerRegistered(const QDBusMessage& signal) {
        if (!signal.arguments().isEmpty()) {
            clientListens(signal.arguments().at(0).toString());
        }
    }

    void nameOwnerChanged(const QString& name, const QString&, const QString& newOwner) {
        if (newOwner.isEmpty() && readers_.remove(name)) {
            readerEnded_ = true;
            decide();
        }
    }

  private:
    // Asked without waiting, and only of a launcher already there.
    void launcherCame() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusMessage get = notStarting(
            QDBusMessage::createMethodCall(BusService, BusPath, PropertiesInterface, "Get"));
        get << StatusInterface << Property;
        whenAnswered(bus, get, [this](const QDBusMessage& reply) {
            takeSetting(reply.arguments().at(0).value<QDBusVariant>().variant().toBool());
        });
        whenAnswered(bus,
                     notStarting(QDBusMessage::createMethodCall(BusService, BusPath, BusService,
                                                                "GetAddress")),
                     [this](const QDBusMessage& reply) {
                         joinAccessibilityBus(reply.arguments().at(0).toString());
                     });
    }

    // The launcher takes its setting, its bus and the readers on it along.
    void launcherWent() {
        QDBusConnection::disconnectFromBus(ConnectionName);
        known_.clear();
        readers_.clear();
        setting_ = readerEnded_ = false;
        decide();
    }

    void joinAccessibilityBus(const QString& address) {
        QDBusConnection::disconnectFromBus(ConnectionName);
        QDBusConnection bus = QDBusConnection::connectToBus(address, ConnectionName);
        if (!bus.isConnected()) {
            return;
        }
        bus.connect(RegistryService, RegistryPath, RegistryInterface,
                    QStringLiteral("EventListenerRegistered"), this,
                    SLOT(listenerRegistered(QDBusMessage)));
        // The listeners of the clients already there, each a (client, event) pair.
        whenAnswered(bus,
                     QDBusMessage::createMethodCall(RegistryService, RegistryPath,
                                                    RegistryInterface, "GetRegisteredEvents"),
                     [this](const QDBusMessage& reply) {
                         const auto listeners = reply.arguments().at(0).value<QDBusArgument>();
                         listeners.beginArray();
                         while (!listeners.atEnd()) {
                             QString client, event;
                             listeners.beginStructure();
                             listeners >> client >> event;
                             listeners.endStructure();
                             clientListens(client);
                         }
                         listeners.endArray();
                     });
    }

    // Each client is looked at once, when it first registers a listener.
    void clientListens(const QString& client) {
        if (client.isEmpty() || known_.contains(client)) {
            return;
        }
        known_.insert(client);
        QDBusConnection bus(ConnectionName);
        QDBusMessage ask = QDBusMessage::createMethodCall(DBusService, DBusPath, DBusService,
                                                          "GetConnectionUnixProcessID");
        ask << client;
        whenAnswered(bus, ask, [this, client](const QDBusMessage& reply) {
            if (known_.contains(client) && isReaderProcess(reply.arguments().at(0).toUInt())) {
                // Its going alone is followed: the other clients coming and going (every
                // program of the desktop joins the bus) wake nothing here.
                QDBusConnection(ConnectionName)
                    .connect(DBusService, DBusPath, DBusService, QStringLiteral("NameOwnerChanged"),
                             {client}, QString(), this,
                             SLOT(nameOwnerChanged(QString, QString, QString)));
                readers_.insert(client);
                decide();
            }
        });
    }

    template <typename Answered>
    void whenAnswered(QDBusConnection& bus, const QDBusMessage& call, Answered answered) {
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [answered](QDBusPendingCallWatcher* pending) {
                    const QDBusMessage reply = pending->reply();
                    if (reply.type() == QDBusMessage::ReplyMessage &&
                        !reply.arguments().isEmpty()) {
                        answered(reply);
                    }
                    pending->deleteLater();
                });
    }

    void takeSetting(bool on) {
        if (on) {
            readerEnded_ = false; // the desktop says so again: a reader is starting
        }
        setting_ = on;
        decide();
    }

    void decide() {
        const bool running = !readers_.isEmpty() || (setting_ && !readerEnded_);
        if (running == running_) {
            return;
        }
        running_ = running;
        changed_(running);
    }

    std::function<void(bool)> changed_;
    bool setting_ = false;     // the desktop's ScreenReaderEnabled
    bool readerEnded_ = false; // a reader left since the setting came on
    QSet<QString> known_;      // clients of the accessibility bus looked at
    QSet<QString> readers_;    // those that are screen readers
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
