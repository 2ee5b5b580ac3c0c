#include "platform/Audio.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace fc {
void RecordingAudioBackend::started(AudioSource& source) {
    played_.push_back(PlayedSound{source.world().frameCount(), source.clip, source.gameObject().name});
}

int RecordingAudioBackend::countOf(const std::string& clip) const {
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
