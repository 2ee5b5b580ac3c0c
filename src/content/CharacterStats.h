// The statistics every character template carries, one row per pick, and the name each
// character's template is registered under.
#pragma once
#include "platform/Templates.h"

namespace content {

struct CharacterStatRow {
    int pick;
    const char* templateName;   // the registered template
    const char* displayName;    // PlayerStat.Name
    float Health;
    float punch, kick, energy;
    float Special;
    float Speed;          // 1..10: attack-phase length and partner gauge
    int Type;             // 1..5
    int LevelofChar;      // 2..6
    bool canMeetWizard;   // may still be upgraded while it is the main hero
};

inline constexpr int kCharacterCount = 35;   // picks 0..34

// The row of `pick` (0..34); pick 0's row for anything outside.
[[nodiscard]] const CharacterStatRow& characterStats(int pick);
// The registered template of `pick`; empty outside 0..34.
[[nodiscard]] fc::TemplateRef characterTemplate(int pick);

}   // namespace content
