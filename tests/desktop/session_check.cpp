// SPDX-License-Identifier: MIT
// A session manager of the check's own (the X session management protocol, through libSM)
// with the real program under Xvfb as its one client. It asks the program to save itself,
// as a desktop does when the user logs out, and reads what the program says of itself: it
// asks not to be restarted (the game keeps nothing between runs), and the restart command
// it names would start it without arguments, which it would refuse.
//
//     session_check PROGRAM
#include "harness/x_session.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using harness::pollUntil;

// Upper limit in milliseconds for a single wait. The handshake, the registration, the save and the
// exit are timed separately, so a whole run may take longer than this.
constexpr int ReactMs = 30'000;

// What the one client did and told, as the callbacks record it.
struct Client {
    // Set by newClient and null again after closeConnection, because SmsCleanUp releases the
    // object.
    SmsConn connection = nullptr;
    bool registered = false;
    bool saved = false;
    // Property values by property name. They outlive the connection, so they can still be read
    // after the client has closed it.
    std::map<std::string, std::vector<std::string>> properties;
};
// The callbacks share this global because newClient fills in their function pointers without any
// manager data.
Client client;

// Gives the client a fresh ID and ignores any previous one it offers. The generated string belongs
// to the caller, hence the free; returning 1 accepts the registration.
Status registerClient(SmsConn connection, SmPointer, char*) {
    char* id = SmsGenerateClientID(connection);
    SmsRegisterClientReply(connection, id);
    std::free(id);
    client.registered = true;
    return 1;
}

// libSM hands over ownership of the array and its properties, so the values are copied out before
// anything is freed.
void setProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) {
        std::vector<std::string>& values = client.properties[properties[i]->name];
        // Setting a property again replaces its old values instead of adding to them.
        values.clear();
        for (int v = 0; v < properties[i]->num_vals; ++v) {
            const SmPropValue& value = properties[i]->vals[v];
            // Values are counted bytes without a promised terminator, so the length has to be
            // passed on.
            values.emplace_back(static_cast<const char*>(value.value), std::size_t(value.length));
        }
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void saveYourselfDone(SmsConn, SmPointer, Bool) {
    client.saved = true;
}

void closeConnection(SmsConn connection, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    SmsCleanUp(connection);
    client.connection = nullptr;
}

void interactRequest(SmsConn connection, SmPointer, int) {
    // Granted at once: with a single client there is no queue for the user's attention.
    SmsInteract(connection);
}
void interactDone(SmsConn, SmPointer, Bool) {}
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void saveYourselfPhase2Request(SmsConn connection, SmPointer) {
    // Phase 2 normally waits until the other clients have finished phase 1; here there are none to
    // wait for.
    SmsSaveYourselfPhase2(connection);
}
// The names and the array that holds them are the callback's to free, as in setProperties.
void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) {
        client.properties.erase(names[i]);
        std::free(names[i]);
    }
    std::free(names);
}
void getProperties(SmsConn connection, SmPointer) {
    SmsReturnProperties(connection, 0, nullptr);
}

Status newClient(SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks,
                 char**) {
    // Kept here because check() needs the connection to send its save request. Returning 1 below
    // accepts the client.
    client.connection = connection;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    // libSM takes from this structure just the callbacks that the mask names, so a callback added
    // here needs its mask bit too.
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

// Local connections need no authentication in this private session.
Bool acceptAnyHost(char*) {
    return True;
}

// The manager's listening sockets and its one client connection, served for a while.
class Manager {
  public:
    Manager() {
        char error[256] = "";
        // The protocol is registered with ICE first, and listening is tried only if that worked.
        // Either call leaves its reason in the same buffer.
        if (!SmsInitialize("drovana-check", "1.0", newClient, nullptr, acceptAnyHost, sizeof error,
                           error) ||
            !IceListenForConnections(&count_, &listeners_, sizeof error, error)) {
            throw std::runtime_error(std::string("cannot be a session manager: ") + error);
        }
        for (int i = 0; i < count_; ++i) {
            // ICE authenticates the connection separately from the session protocol on top of it,
            // so the rule given to SmsInitialize has to be set on the listeners as well.
            IceSetHostBasedAuthProc(listeners_[i], acceptAnyHost);
        }
        // One comma-separated string of addresses, the form a client expects in SESSION_MANAGER.
        // The caller frees it.
        char* ids = IceComposeNetworkIdList(count_, listeners_);
        address_ = ids;
        std::free(ids);
    }
    ~Manager() { IceFreeListenObjs(count_, listeners_); }

    const std::string& address() const { return address_; }

    // Handles what arrives until `done` holds or the time is up.
    template <typename Done> bool serveUntil(int timeoutMs, Done done) {
        return pollUntil(timeoutMs, [&] {
            // The callbacks run inside this call, on the same thread, so `done` sees their results
            // without any locking.
            serveOnce();
            return done();
        });
    }

  private:
    void serveOnce() {
        // Rebuilt on each call: the listeners take indexes 0 to count_ - 1, matching listeners_,
        // and the connection, if there is one, comes last.
        std::vector<pollfd> watched;
        for (int i = 0; i < count_; ++i) {
            watched.push_back({IceGetListenConnectionNumber(listeners_[i]), POLLIN, 0});
        }
        if (connection_) {
            watched.push_back({IceConnectionNumber(connection_), POLLIN, 0});
        }
        // Zero means nothing arrived within 10 ms and a negative result is an error; both leave
        // the next try to the caller.
        if (poll(watched.data(), watched.size(), 10) <= 0) {
            return;
        }
        for (int i = 0; i < count_; ++i) {
            if (watched[i].revents & POLLIN) {
                accept(listeners_[i]);
            }
        }
        if (connection_ && (watched.back().revents & (POLLIN | POLLHUP))) {
            if (IceProcessMessages(connection_, nullptr, nullptr) ==
                IceProcessMessagesConnectionClosed) {
                IceCloseConnection(connection_);
                connection_ = nullptr;
            }
        }
    }

    void accept(IceListenObj listener) {
        IceAcceptStatus status;
        IceConn connection = IceAcceptConnection(listener, &status);
        if (!connection) {
            return;
        }
        // The connection's own handshake, before the client speaks the protocol.
        pollUntil(ReactMs, [&] {
            // Tested before reading, since IceProcessMessages waits for a message and none may
            // follow once the handshake is settled.
            if (IceConnectionStatus(connection) != IceConnectPending) {
                return true;
            }
            IceProcessMessages(connection, nullptr, nullptr);
            return false;
        });
        if (IceConnectionStatus(connection) == IceConnectAccepted) {
            connection_ = connection;
        } else {
            // Reached when the handshake was refused or broke off, and also when time ran out with
            // it still pending.
            IceCloseConnection(connection);
        }
    }

    int count_ = 0;
    IceListenObj* listeners_ = nullptr;
    std::string address_;
    // The ICE transport, null until a handshake is accepted. client.connection is the session
    // protocol's own object on top of it.
    IceConn connection_ = nullptr;
};

// Ends the check at the first failure by throwing to main. `what` is built before the condition is
// looked at, so its expression must be valid even when the condition holds.
void require(bool condition, const std::string& what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        // The space goes in front of a word once there is text: "a" and "b" give "a b".
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// The hint is one byte in the protocol; some clients send it as a whole native int.
int restartStyle(const std::string& value) {
    // SmRestartNever is 3, so a single byte 3 and a native int 3 both give 3. memcpy avoids
    // assuming that the string's bytes are aligned for an int.
    if (value.size() == sizeof(int)) {
        int style = 0;
        std::memcpy(&style, value.data(), sizeof style);
        return style;
    }
    // The unsigned cast keeps a byte within 0 to 255, so it cannot be mistaken for the -1 that
    // stands for any other length.
    return value.size() == 1 ? static_cast<unsigned char>(value[0]) : -1;
}

void check(const std::string& program) {
    // Comes first because the program's environment needs its address.
    Manager manager;
    // A writable array, since mkstemp replaces the X's in place. Naming this file in ICEAUTHORITY
    // keeps the program away from the user's own authority file.
    char authority[] = "/tmp/drovana-iceauth-XXXXXX";
    const int file = mkstemp(authority);
    require(file >= 0, "cannot make an empty ICE authority file");
    close(file);
    // Declared before the session, so it is destroyed after it.
    harness::Log output;
    harness::XSession session;
    require(session.ok(), session.error());
    harness::Process& game = session.start(
        {program},
        {"SESSION_MANAGER=" + manager.address(), std::string("ICEAUTHORITY=") + authority}, output);
    unlink(authority);
    require(game.started(), "cannot start " + program);

    require(manager.serveUntil(ReactMs, [] { return client.registered; }),
            "the program never registered with the session manager; it said:\n" + output.text());
    // The session is saved, as when the user logs out of the desktop.
    SmsSaveYourself(client.connection, SmSaveLocal, False, SmInteractStyleNone, False);
    // Messages on a connection are handled in order, so properties sent before the client's "done"
    // are already recorded when this wait ends.
    require(manager.serveUntil(ReactMs, [] { return client.saved; }),
            "the program never finished saving itself");

    const auto hint = client.properties.find(SmRestartStyleHint);
    // Exactly one value is required, which makes the hint->second[0] below valid.
    require(hint != client.properties.end() && hint->second.size() == 1,
            "the program gave no restart style hint");
    const int style = restartStyle(hint->second[0]);
    require(style == SmRestartNever, "the program asks to be restarted (style " +
                                         std::to_string(style) + "), not to be left alone");
    const auto command = client.properties.find(SmRestartCommand);
    // The command is a list of words with the program first, so a size of 1 means no arguments.
    // The message is put together even on success, hence its own test for end().
    require(command != client.properties.end() && command->second.size() == 1,
            "the restart command holds arguments: " +
                (command == client.properties.end() ? "none given" : joined(command->second)));

    // The save request did not announce a shutdown, so the program should still be running and has
    // to be told to end.
    require(game.signal(SIGTERM), "the program ended by itself");
    const std::optional<int> status = game.waitForExit(ReactMs);
    // The optional is tested before it is read. Death by the signal itself fails WIFEXITED, so the
    // program must catch SIGTERM and exit with 0.
    require(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
            "the program did not end with status 0 on SIGTERM");
}

} // namespace

int main(int argc, char** argv) {
    // Status 2 marks wrong usage, apart from 1 for a failed check.
    if (argc != 2) {
        std::cerr << "usage: session_check PROGRAM\n";
        return 2;
    }
    try {
        check(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "session_check: " << failure.what() << '\n';
        return 1;
    }
    std::cout << "the program asks its session manager not to restart it\n";
    return 0;
}
