// Audio sources play a named clip from its start and stop. What actually makes sound is the
// world's backend (World::audio()): the headless one records what played in which frame (tests
// read it through World::audioRecorder()); the window runner installs one that plays synthesised
// sounds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace fc {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A source came into the world (its first activation); it may play later.
    virtual void added(AudioSource& source) {}
    virtual void started(AudioSource& source) = 0;
    virtual void stopped(AudioSource& source) = 0;
};

// The names are kept for the whole run (each distinct name once), so they always read.
struct PlayedSound {
    std::uint64_t frame;
    std::string_view clip;
    std::string_view object;
};

// Records the starts in its world; the default backend, one per world. A sound played again
// costs no copy of its names. The record keeps the latest sounds only, at least kKeptSounds of
// them: one world plays every game of a whole-game run, thousands of games, and its record must
// neither grow with them nor allocate in the middle of a battle.
class RecordingAudioBackend : public AudioBackend {
public:
    // A long battle records about 1,200 sounds; a test reads those of its own few seconds.
    static constexpr std::size_t kKeptSounds = 2048;

    RecordingAudioBackend();
    void added(AudioSource& source) override;
    void started(AudioSource& source) override;
    void stopped(AudioSource& source) override {}
    // the kept sounds, oldest first
    [[nodiscard]] const std::vector<PlayedSound>& played() const { return played_; }
    [[nodiscard]] int countOf(std::string_view clip) const;   // among the kept sounds
    void clear() { played_.clear(); }

private:
    std::vector<PlayedSound> played_;
};

class AudioSource : public Component {
public:
    std::string clip;   // name of the sound
    float volume = 1;   // 0..1
    bool loop = false;
    bool playOnActivate = false;

    void created() override;
    void becameActive() override;
    void becameInactive() override;
    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] std::uint64_t playCount() const { return plays_; }

private:
    bool playing_ = false;
    std::uint64_t plays_ = 0;
};

}   // namespace fc
