// SPDX-License-Identifier: MIT
// The speaker over a stand-in of the sound server's plugin, the game on the virtual clock:
// while the server is away the cues are dropped, not kept (memory would grow for the rest of
// the game), and the server is asked for again about once a second of play, not on every
// cue; once it is back, the cues that follow are played. An output of another version is
// never used.
#include "sound/speaker.h"

#include "tests/support/game_fixture.h"

#include <QTest>

#include <array>

namespace {

// The stand-in server: up or away, as the test says.
struct Server {
    static inline bool up = false;
    static inline int opens = 0;
    static inline DrovanaPullSamples pull = nullptr;
    static inline void* context = nullptr;
};

int token;

DrovanaSoundStream* open(const char*, DrovanaPullSamples pull, void* context) {
    ++Server::opens;
    Server::pull = pull;
    Server::context = context;
    return reinterpret_cast<DrovanaSoundStream*>(&token);
}
void wake(DrovanaSoundStream*) {}
bool alive(DrovanaSoundStream*) {
    return Server::up;
}
void close(DrovanaSoundStream*) {
    Server::pull = nullptr;
}

constexpr DrovanaSoundOutput Output{DrovanaSoundOutputVersion, open, wake, alive, close};

// Whether the stream holds anything to play, as the server's next pull of 100 ms finds it.
bool holdsSound() {
    std::array<std::int16_t, 100 * sound::FramesPerMs * sound::Channels> samples{};
    const bool more = Server::pull(Server::context, samples.data(), samples.size() / 2);
    bool loud = false;
    for (const std::int16_t sample : samples) {
        loud = loud || sample != 0;
    }
    return more || loud;
}

} // namespace

class SpeakerTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Server::up = true;
        Server::opens = 0;
        fixture_ = std::make_unique<tests::GameFixture>();
        fixture_->game().SoundCues.readerRuns(true); // the cues on, as while a reader listens
    }
    void cleanup() { fixture_.reset(); }

    void aServerAwayKeepsNoCue() {
        const sound::Speaker speaker(fixture_->application(), fixture_->game(), Output);
        Server::up = false;
        fixture_->game().mnuTwo.choose();
        fixture_->wait(10000);
        QVERIFY2(
            Server::opens >= 5 && Server::opens <= 12,
            qPrintable(QString("the server was asked for %1 times in 10 s").arg(Server::opens)));
        QVERIFY2(!holdsSound(), "the cues played while the server was away are kept");
    }

    void aServerBackPlaysTheCuesAgain() {
        const sound::Speaker speaker(fixture_->application(), fixture_->game(), Output);
        Server::up = false;
        fixture_->game().mnuTwo.choose();
        fixture_->wait(3000);
        Server::up = true;
        fixture_->wait(1500);
        QVERIFY2(holdsSound(), "no cue is played once the server is back");
    }

    // A plugin left from another version of the game speaks another language: not used.
    void anOutputOfAnotherVersionIsNotUsed() {
        const DrovanaSoundOutput other{DrovanaSoundOutputVersion + 1, open, wake, alive, close};
        const sound::Speaker speaker(fixture_->application(), fixture_->game(), other);
        QVERIFY(!speaker.opened());
        fixture_->game().mnuTwo.choose();
        fixture_->wait(3000);
        QCOMPARE(Server::opens, 0);
    }

  private:
    std::unique_ptr<tests::GameFixture> fixture_;
};

QTEST_APPLESS_MAIN(SpeakerTest)
#include "speaker_test.moc"
