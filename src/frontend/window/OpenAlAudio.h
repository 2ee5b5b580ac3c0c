// The window's audio output on OpenAL: each clip name gets its synthesised sound (made the first
// time the name is seen, and for every audio source of the scene once prepare() is called: the
// window does after its first frame, the browser at its game's start); each playing audio
// source gets a voice with the source's volume and looping. Without an audio device the game
// carries on silently after one log line.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"
#include "platform/Handle.h"
#include "platform/World.h"

namespace frontend {

class OpenAlAudio : public fc::AudioBackend {
public:
    OpenAlAudio() = default;
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    // Keeps the sound library's own log lines off the terminal (open() does it too). It sets a
    // variable of the environment, so a program with threads calls it before they start.
    static void quietenLibrary();
    // Opens the default device; false (after one line in `log`) when there is none.
    bool open(fc::Log& log);
    [[nodiscard]] bool isOpen() const { return context_ != nullptr; }
    // Makes the sounds of every audio source in `world`, inactive ones included.
    void prepare(fc::World& world);

    void started(fc::AudioSource& source) override;
    void stopped(fc::AudioSource& source) override;
    // Once a frame: volumes follow their sources; voices of sources that are gone fall silent.
    void update();

private:
    struct Voice {
        ALuint source = 0;
        fc::Ref<fc::AudioSource> owner;
        std::uint64_t startedAt = 0;
    };
    ALuint bufferFor(const std::string& clip);
    Voice* voiceOf(const fc::AudioSource& source);
    Voice& freeVoice();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::unordered_map<std::string, ALuint> buffers_;
    std::vector<Voice> voices_;
    std::uint64_t starts_ = 0;
};

}   // namespace frontend
