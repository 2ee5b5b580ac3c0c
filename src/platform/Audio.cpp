#include "platform/Audio.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace fc {
namespace {
std::shared_ptr<AudioBackend>& current() {
    static std::shared_ptr<AudioBackend> b = std::make_shared<RecordingAudioBackend>();
    return b;
}
}  // namespace

void RecordingAudioBackend::started(AudioSource& source) {
    played_.push_back(PlayedSound{World::exists() ? World::current().frameCount() : 0, source.clip, source.gameObject().name});
}

int RecordingAudioBackend::countOf(const std::string& clip) const {
    int n = 0;
    for (auto& p : played_)
        if (p.clip == clip) n++;
    return n;
}

AudioBackend& Audio::backend() { return *current(); }
void Audio::setBackend(std::shared_ptr<AudioBackend> backend) { current() = std::move(backend); }
RecordingAudioBackend* Audio::recorder() { return dynamic_cast<RecordingAudioBackend*>(current().get()); }
void Audio::useRecorder() { current() = std::make_shared<RecordingAudioBackend>(); }

void AudioSource::becameActive() {
    if (playOnActivate) play();
}

void AudioSource::becameInactive() {
    if (playing_) stop();
}

void AudioSource::play() {
    playing_ = true;
    plays_++;
    Audio::backend().started(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    Audio::backend().stopped(*this);
}

}  // namespace fc
