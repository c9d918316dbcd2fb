// SPDX-License-Identifier: MIT
#include "sound/speaker.h"

#include "core/errors.h"
#include "desktop/language.h"
#include "desktop/message_text.h"
#include "desktop/trusted_file.h"

#include <dlfcn.h>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace sound {

namespace {

constexpr const char* StreamName = "Drovana";
constexpr std::int64_t LeadFrames = 10 * FramesPerMs; // a new time line starts this far ahead
constexpr std::int64_t MostAheadFrames = 250 * FramesPerMs;
// Silent this long, the stream rests (the plugin corks it sooner): the next cue starts a
// new time line. Between the blips of a round it never rests, so they keep their rhythm.
constexpr std::int64_t RestFrames = 200 * FramesPerMs;
// A server gone (restarted, or never there) is tried again on a cue at most this often, so
// that it is heard again soon after it is back, and nothing spins while it is away.
constexpr std::int64_t RetryMs = 1000;

std::string programFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    std::string folder(path, std::size_t(length));
    return folder.substr(0, folder.find_last_of('/'));
}

// Where the plugin may be: for the program of a build folder, where that build put it; else
// where the install's prefix put it, then beside the program, for an install whose prefix was
// given only when installing (a package, `cmake --install --prefix`).
std::vector<std::string> pluginPlaces() {
    const std::string folder = programFolder();
    if (folder == DROVANA_BUILT_PROGRAM_FOLDER) {
        return {DROVANA_BUILT_SOUND_PLUGIN};
    }
    std::vector<std::string> places{DROVANA_INSTALLED_SOUND_PLUGIN};
    if (!folder.empty()) {
        places.push_back(folder + "/" DROVANA_SOUND_PLUGIN_FROM_PROGRAM);
    }
    return places;
}

// Said once in a game, however often the screen reader starts again.
bool noCuesSaid = false;

void sayNoCues(const std::string& why) {
    if (!noCuesSaid) {
        noCuesSaid = true;
        //: The game's one line when it plays silent; %1 is why, one of the sound plugin's
        //: reasons (its path stands as it is).
        core::reportOnStandardError(
            desktop::filledIn(desktop::translated("drovana", "no sound cues: %1"), {why}));
    }
}

// The plugin, loaded only from a place that no other user can change: a program unpacked
// under /tmp must not run what anyone may put in /tmp/lib. Null, after one note, if none.
void* loadPlugin() {
    const std::vector<std::string> places = pluginPlaces();
    std::string why;
    for (const std::string& place : places) {
        if (access(place.c_str(), F_OK) != 0) {
            continue;
        }
        std::string refusal;
        const std::string trusted = desktop::trustedFile(place, refusal);
        if (trusted.empty()) {
            why = desktop::filledIn(
                desktop::translated("drovana", "the sound plugin %1 is not loaded: %2"),
                {desktop::shownInMessage(place), refusal});
            continue;
        }
        if (void* library = dlopen(trusted.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return library;
        }
        why = desktop::filledIn(
            desktop::translated("drovana", "the sound plugin cannot be loaded: %1"),
            {desktop::shownInMessage(dlerror())});
    }
    sayNoCues(why.empty()
                  ? desktop::filledIn(
                        desktop::translated("drovana", "the sound plugin is not installed at %1"),
                        {desktop::shownInMessage(places.front())})
                  : why);
    return nullptr;
}

} // namespace

Speaker::Speaker(ui::Application& application, const game::GameWindow& game) {
    library_ = loadPlugin();
    using Entry = const DrovanaSoundOutput* (*)();
    const auto entry =
        library_ ? reinterpret_cast<Entry>(dlsym(library_, DROVANA_SOUND_OUTPUT_ENTRY)) : nullptr;
    start(application, game, entry ? entry() : nullptr);
}

Speaker::Speaker(ui::Application& application, const game::GameWindow& game,
                 const DrovanaSoundOutput& output) {
    start(application, game, &output);
}

void Speaker::start(ui::Application& application, const game::GameWindow& game,
                    const DrovanaSoundOutput* output) {
    if (!output || output->version != DrovanaSoundOutputVersion) {
        return;
    }
    output_ = output;
    stream_ = output_->open(StreamName, &Speaker::pull, this);
    if (stream_) {
        follower_ = std::make_unique<CueFollower>(application, game, static_cast<CueSink&>(*this));
    }
}

Speaker::~Speaker() {
    follower_.reset();
    if (stream_) {
        output_->close(stream_);
    }
    if (library_) {
        dlclose(library_);
    }
}

// A new stream on a new time line, from silence: what the dead one held is dropped.
bool Speaker::reopened(std::int64_t ms) {
    if (ms >= openedMs_ && ms - openedMs_ < RetryMs) {
        return false;
    }
    openedMs_ = ms;
    output_->close(stream_); // no pull comes after it
    synthesiser_ = Synthesiser{};
    cursor_ = quietFrames_ = 0;
    resting_ = true;
    stream_ = output_->open(StreamName, &Speaker::pull, this);
    return stream_ && output_->alive(stream_); // none when no memory is left: silent then
}

void Speaker::cuesAt(const Cues& cues, std::int64_t ms) {
    if (!stream_ || (!output_->alive(stream_) && !reopened(ms))) {
        return; // no server: the cues are dropped, not kept
    }
    {
        const std::lock_guard lock(mutex_);
        std::int64_t frame = anchorFrame_ + (ms - anchorMs_) * FramesPerMs;
        if (resting_ || frame < cursor_ || frame > cursor_ + MostAheadFrames) {
            anchorMs_ = ms;
            anchorFrame_ = frame = cursor_ + LeadFrames;
        }
        resting_ = false;
        for (const Source source : cues.silenced) {
            synthesiser_.silence(source, frame);
        }
        for (const Cue& cue : cues.cues) {
            synthesiser_.play(cue, frame);
        }
    }
    output_->wake(stream_);
}

bool Speaker::pull(void* context, std::int16_t* samples, std::size_t frames) {
    Speaker& speaker = *static_cast<Speaker*>(context);
    const std::lock_guard lock(speaker.mutex_);
    speaker.synthesiser_.render(speaker.cursor_, std::span(samples, frames * Channels));
    speaker.cursor_ += std::int64_t(frames);
    const bool more = !speaker.synthesiser_.silentFrom(speaker.cursor_);
    speaker.quietFrames_ = more ? 0 : speaker.quietFrames_ + std::int64_t(frames);
    speaker.resting_ = speaker.quietFrames_ >= RestFrames;
    return more;
}

} // namespace sound
