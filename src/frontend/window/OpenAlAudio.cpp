/*
 * Plays audio sources through a fixed pool of OpenAL voices. A successful open() sets the context
 * and fills the pool; without a context the other calls return at once. started() picks a voice,
 * attaches the clip's cached buffer and records the source as owner, which is how stopped() and
 * update() find their way back to it. Buffers are shared by clip name and live until the
 * destructor.
 */
#include "frontend/window/OpenAlAudio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "frontend/window/SoundSynth.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace frontend {
namespace {
constexpr int kVoices = 24;   // sounds at once; the oldest one-shot gives way to a new sound

// The sound library and the system's sound layer below it write their own error lines to the
// terminal when no device answers. The game says it once in its own words, so while the device
// is opened their output goes nowhere.
class QuietStderr {
public:
    QuietStderr() {
#ifndef __EMSCRIPTEN__
        // Text already buffered still belongs on the terminal, so it is flushed before the switch.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        // Without a saved copy stderr could not be restored, so then it is left alone.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
#ifndef __EMSCRIPTEN__
        // Anything buffered while quiet must go to /dev/null before the terminal comes back.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    [[maybe_unused]] int saved_ = -1;   // the browser build has no terminal to quieten
};

ALCdevice* openDeviceQuietly() {
    OpenAlAudio::quietenLibrary();
    // Lives until the device call has returned, then its destructor restores stderr.
    QuietStderr quiet;
    return alcOpenDevice(nullptr);
}

}   // namespace

void OpenAlAudio::quietenLibrary() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);   // a level the player set stays
}

OpenAlAudio::~OpenAlAudio() {
    if (!context_) return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source.
    for (Voice& v : voices_) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [name, b] : buffers_) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool OpenAlAudio::open(fc::Log& log) {
    device_ = openDeviceQuietly();
    if (device_) {
        context_ = alcCreateContext(device_, nullptr);
        if (context_ && alcMakeContextCurrent(context_)) {
            voices_.resize(kVoices);
            for (Voice& v : voices_) alGenSources(1, &v.source);
            if (alGetError() == AL_NO_ERROR) return true;
        }
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
        // Null again, so isOpen() is false and the later calls do nothing.
        context_ = nullptr;
        device_ = nullptr;
        voices_.clear();
    }
    log.write("no audio device found; the game runs without sound");
    return false;
}

void OpenAlAudio::prepare(fc::World& world) {
    if (!context_) return;
    for (fc::GameObject* root : world.roots())
        for (fc::AudioSource* s : root->getComponentsInChildren<fc::AudioSource>(true))
            if (!s->clip.empty()) bufferFor(s->clip);
}

ALuint OpenAlAudio::bufferFor(const std::string& clip) {
    auto it = buffers_.find(clip);
    if (it != buffers_.end()) return it->second;
    const SynthSound sound = synthesise(clip);
    ALuint b = 0;
    alGenBuffers(1, &b);
    // The size is in bytes: 1000 samples give 2000. OpenAL copies the data, so `sound` may go out
    // of scope.
    alBufferData(b, AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), kSampleRate);
    buffers_[clip] = b;
    return b;
}

OpenAlAudio::Voice* OpenAlAudio::voiceOf(const fc::AudioSource& source) {
    for (Voice& v : voices_)
        if (v.owner.get() == &source) return &v;
    return nullptr;
}

OpenAlAudio::Voice& OpenAlAudio::freeVoice() {
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (!v.owner || state != AL_PLAYING) return v;
        const bool looping = v.owner->loop;
        // Looping voices are passed over: with starts 7, 3 and 9, where 3 loops, the voice of
        // start 7 gives way.
        if (!looping && (!oldest || v.startedAt < oldest->startedAt)) oldest = &v;
    }
    // If all voices loop, the first is taken from its owner.
    return oldest ? *oldest : voices_.front();
}

void OpenAlAudio::started(fc::AudioSource& source) {
    if (!context_ || source.clip.empty()) return;
    Voice* v = voiceOf(source);
    // A source that already has a voice restarts on it instead of sounding twice.
    if (!v) v = &freeVoice();
    // A playing source does not accept a new buffer, so it is stopped first.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(bufferFor(source.clip)));
    alSourcef(v->source, AL_GAIN, std::clamp(source.volume, 0.0f, 1.0f));
    alSourcei(v->source, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    alSourceRewind(v->source);
    alSourcePlay(v->source);
    v->owner = fc::Ref<fc::AudioSource>(&source);
    v->startedAt = ++starts_;
}

void OpenAlAudio::stopped(fc::AudioSource& source) {
    if (!context_) return;
    if (Voice* v = voiceOf(source)) {
        alSourceStop(v->source);
        v->owner = fc::Ref<fc::AudioSource>();
    }
}

void OpenAlAudio::update() {
    if (!context_) return;
    for (Voice& v : voices_) {
        if (!v.owner) {
            ALint looping = AL_FALSE;
            alGetSourcei(v.source, AL_LOOPING, &looping);
            if (looping) alSourceStop(v.source);   // its source is gone; a one-shot may finish
            continue;
        }
        // Set every frame, so a volume changed while playing is heard; 1.5 is held to 1.
        alSourcef(v.source, AL_GAIN, std::clamp(v.owner->volume, 0.0f, 1.0f));
    }
}

}   // namespace frontend
