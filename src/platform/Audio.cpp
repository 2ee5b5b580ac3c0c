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

void RecordingAudioBackend::started(AudioSource& source) {
    played_.push_back(PlayedSound{source.world().frameCount(), keep(source.clip), keep(source.gameObject().name)});
}

int RecordingAudioBackend::countOf(std::string_view clip) const {
    int n = 0;
    for (auto& p : played_)
        if (p.clip == clip) n++;
    return n;
}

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
