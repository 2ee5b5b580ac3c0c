#include "platform/Audio.h"

#include <unordered_set>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace fc {
namespace {
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Every clip and object name recorded in this run, once: worlds come and go, the names stay.
std::string_view keep(std::string_view name) {
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return *it;
}
}   // namespace

// The record holds twice the sounds it keeps; once full, the older half goes in one move, inside
// the room reserved here, so recording never allocates.
RecordingAudioBackend::RecordingAudioBackend() { played_.reserve(2 * kKeptSounds); }

// The names a source will record are kept when it comes into the world, not when it first plays.
void RecordingAudioBackend::added(AudioSource& source) {
    keep(source.clip);
    keep(source.gameObject().name);
}

void RecordingAudioBackend::started(AudioSource& source) {
    if (played_.size() == played_.capacity())
        played_.erase(played_.begin(), played_.end() - static_cast<std::ptrdiff_t>(kKeptSounds));
    played_.push_back(PlayedSound{source.world().frameCount(), keep(source.clip), keep(source.gameObject().name)});
}

int RecordingAudioBackend::countOf(std::string_view clip) const {
    int n = 0;
    for (auto& p : played_)
        if (p.clip == clip) n++;
    return n;
}

void AudioSource::created() { world().audio().added(*this); }

void AudioSource::becameActive() {
    if (playOnActivate) play();
}

void AudioSource::becameInactive() {
    if (playing_) stop();
}

void AudioSource::play() {
    playing_ = true;
    plays_++;
    world().audio().started(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    world().audio().stopped(*this);
}

}   // namespace fc
