// Every sound of the game is made up at start-up from its clip name: words in the name choose the
// kind (punches, kicks, grunts, cries, whooshes, booms, shield rings, energy, button clicks, card
// flips, the looping selection and battle themes ...), and a hash of the name varies pitch and
// noise, so the same name always gives the same samples.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

enum class SoundKind {
    Punch,
    Kick,
    Grunt,
    Cry,
    Whoosh,
    Boom,
    Shield,
    Energy,
    Click,
    Card,
    Win,
    Lose,
    SelectionTheme,
    BattleTheme,
    Blip
};

constexpr int kSampleRate = 22050;

[[nodiscard]] SoundKind soundKindOf(std::string_view clip);

struct SynthSound {
    SoundKind kind;
    std::vector<std::int16_t> samples;   // mono, kSampleRate
};

[[nodiscard]] SynthSound synthesise(std::string_view clip);

}   // namespace frontend
