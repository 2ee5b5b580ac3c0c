// Keyed moments of the battle clips. Every character is used in every role, so each controller
// carries all of them; the receivers check the role where it matters.
//
// Timings are fractions of each clip's length, one row per clip:
//   attack clips     the hit (getReaction) a little past the middle; energy throws leave the hand
//                    just before the hit
//   reactions        endReaction at the very end, so the next combo press waits for the flinch
//   enemy's turn     StartTaunt as the taunt begins, endTaunt as it ends; the normal attack (the
//                    state "EnemyNormalAttack" starts) closes the shields, hits, and hands back
//   deaths           a cry as the fall starts, endDie at the end
//   special taunts   checkPartner early, endSpecialTaunt at the end
//   partner's "Run"  played from 40 %: its hit well after that, EndAssist at the end
//   "newEnter"       the replacement enemy's entry hands the turn back at its end
#include <string>
#include <vector>

#include "content/FighterAnimation.h"
#include "platform/Log.h"

namespace content {

namespace {

struct Moment {
    float fraction;   // of the clip's length, 0..1
    const char* operation;
};

struct ClipMoments {
    const char* state;
    std::vector<Moment> moments;
};

constexpr float kEnd = 1.0f;

// The hit of a punch or a kick: a little past the middle of the swing.
const std::vector<Moment> kStrike{{0.5f, "getReaction"}};

const std::vector<ClipMoments>& battleClips() {
    static const std::vector<ClipMoments> clips{
        {"Fist1", kStrike},
        {"Fist2", kStrike},
        {"Fist3", {{0.35f, "RandomAh"}, {0.55f, "getReaction"}}},
        {"Kick1", kStrike},
        {"Kick2", kStrike},
        {"Kick3", {{0.35f, "RandomAh"}, {0.55f, "getReaction"}}},
        {"Energy1", {{0.45f, "RightPro"}, {0.55f, "getReaction"}}},
        {"Energy2", {{0.45f, "LeftPro"}, {0.55f, "getReaction"}}},
        {"Energy3", {{0.4f, "LeftPro"}, {0.45f, "RightPro"}, {0.6f, "getReaction"}}},
        {"GetHit", {{kEnd, "endReaction"}}},
        {"GetHitB", {{kEnd, "endReaction"}}},
        {"GetHitC", {{kEnd, "endReaction"}}},
        {"Block", {{kEnd, "endReaction"}}},
        {"Taunt", {{0.05f, "StartTaunt"}, {0.3f, "RandomHowl"}, {kEnd, "endTaunt"}}},
        {"Died", {{0.05f, "RandomAh"}, {kEnd, "endDie"}}},
        {"SpecialTaunt", {{0.25f, "checkPartner"}, {0.5f, "RandomHowl"}, {kEnd, "endSpecialTaunt"}}},
        {"Run", {{0.75f, "getReaction"}, {0.75f, "AssistHit"}, {kEnd, "EndAssist"}}},
        // The replacement enemy comes in after the first one fell mid-turn; the end of its entry
        // gives the turn back to the player as the end of an enemy attack does (buttons, countdown).
        {"newEnter", {{0.2f, "RandomHowl"}, {kEnd, "EnemyAttack3"}}},
    };
    return clips;
}

// The enemy's normal attack: the shields close in before the hit, the player takes it at the hit,
// and the turn is handed back at the end.
const std::vector<Moment> kEnemyAttack{{0.35f, "EnemyAttack1"}, {0.6f, "EnemyAttack2"}, {kEnd, "EnemyAttack3"}};

// The state that the "EnemyNormalAttack" parameter starts.
std::string enemyAttackState(const fc::AnimatorController& controller) {
    for (const fc::AnimatorTransition& t : controller.transitions)
        for (auto& [parameter, value] : t.conditions)
            if (parameter == "EnemyNormalAttack" && value) return t.to;
    return {};
}

void addMoments(fc::AnimatorController& controller, const std::string& state, const std::vector<Moment>& moments,
                fc::Log& log) {
    const fc::Clip* clip = controller.clip(state);
    if (!clip) {
        log.contentFault("controller \"" + controller.name + "\" has no battle state \"" + state + "\"");
        return;
    }
    const float length = clip->length;
    for (const Moment& m : moments) controller.addMoment(state, m.fraction * length, m.operation);
}

}   // namespace

void addBattleMoments(fc::AnimatorController& controller, int pick, fc::Log& log) {
    for (const ClipMoments& c : battleClips()) addMoments(controller, c.state, c.moments, log);
    const std::string attack = enemyAttackState(controller);
    if (attack.empty()) {
        log.contentFault("controller \"" + controller.name + "\" has no state started by \"EnemyNormalAttack\"");
        return;
    }
    addMoments(controller, attack, kEnemyAttack, log);
}

}   // namespace content
