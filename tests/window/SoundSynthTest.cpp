/*
 * Checks the synthesiser through its public calls, with no audio device: soundKindOf for the
 * choice of kind by clip name, and synthesise for the samples. The sample tests judge a sound only
 * by its length and its loudest sample, so a voice can be retuned freely within those bounds. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "frontend/window/SoundSynth.h"

using frontend::SoundKind;

namespace {
float seconds(const frontend::SynthSound& s) { return static_cast<float>(s.samples.size()) / frontend::kSampleRate; }
// Loudest absolute sample from index `from` to the end; 0 if that range is empty.
int peak(const frontend::SynthSound& s, std::size_t from = 0) {
    int p = 0;
    for (std::size_t i = from; i < s.samples.size(); ++i) p = std::max(p, std::abs(static_cast<int>(s.samples[i])));
    return p;
}
}   // namespace

TEST(SoundSynth, ClipNamesChooseTheKindOfSound) {
    struct Row {
        const char* clip;
        SoundKind kind;
    };
    // Several names may share a kind, as Punch1 and HeavyHit do, and a name that matches nothing
    // must still give Blip.
    const Row rows[] = {
        {"Punch1", SoundKind::Punch},
        {"HeavyHit", SoundKind::Punch},
        {"KickSound", SoundKind::Kick},
        {"GruntA", SoundKind::Grunt},
        {"DeathCry", SoundKind::Cry},
        {"Whoosh", SoundKind::Whoosh},
        {"SpecialBoom", SoundKind::Boom},
        {"ShieldBlock", SoundKind::Shield},
        {"EnergyCharge", SoundKind::Energy},
        {"ButtonClick", SoundKind::Click},
        {"CardFlip", SoundKind::Card},
        {"SelectionTheme", SoundKind::SelectionTheme},
        {"BattleTheme", SoundKind::BattleTheme},
        {"MenuMusic", SoundKind::SelectionTheme},
        {"Victory", SoundKind::Win},
        {"somethingElse", SoundKind::Blip},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clip);
        EXPECT_EQ(frontend::soundKindOf(r.clip), r.kind);
    }
}

TEST(SoundSynth, SameNameSameSamplesAndEveryNameItsOwnVoice) {
    EXPECT_EQ(frontend::synthesise("Punch1").samples, frontend::synthesise("Punch1").samples);
    // Both names are of kind Punch, so the difference has to come from the name itself.
    EXPECT_NE(frontend::synthesise("Punch1").samples, frontend::synthesise("Punch2").samples);
}

TEST(SoundSynth, HitsAreShortThemesLongAndNoneIsSilent) {
    for (const char* clip : {"Punch1", "KickSound", "GruntA", "DeathCry", "Whoosh", "SpecialBoom", "ShieldBlock",
                             "ButtonClick", "CardFlip", "Victory", "Blip"}) {
        SCOPED_TRACE(clip);
        const auto s = frontend::synthesise(clip);
        EXPECT_LT(seconds(s), 1.5f);
        EXPECT_GT(peak(s), 6000);
    }
    for (const char* clip : {"SelectionTheme", "BattleTheme"}) {
        SCOPED_TRACE(clip);
        const auto s = frontend::synthesise(clip);
        EXPECT_GT(seconds(s), 5.0f);
        EXPECT_GT(peak(s), 6000);
    }
}

// A sound that is not a theme fades out: its last fiftieth is far quieter than its loudest moment
// (the fallback beep once stayed at full scale, clipped, to its end).
TEST(SoundSynth, EverySoundButTheThemesFadesOut) {
    for (const char* clip : {"Punch1", "KickSound", "GruntA", "DeathCry", "Whoosh", "SpecialBoom", "ShieldBlock",
                             "EnergyCharge", "ButtonClick", "CardFlip", "Victory", "Defeat", "howl_1", "pulse"}) {
        SCOPED_TRACE(clip);
        const auto s = frontend::synthesise(clip);
        // Multiplying before dividing matters, since 49 / 50 alone is 0 in integers: 1000 samples
        // give a tail from index 980. A silent sound fails too, as 0 is not less than 0.
        EXPECT_LT(peak(s, s.samples.size() * 49 / 50), peak(s) / 3);
    }
}
