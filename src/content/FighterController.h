// The fighters' animation controller: every state and parameter the battle and the selection
// screens play on a character, with clips whose keyframe tracks move the named body parts every
// character template is built from. Built once per pick and shared by every instance.
#pragma once
#include <memory>

#include "platform/Animator.h"
#include "platform/Log.h"

namespace content {

// The body parts the clips move, direct or deeper children of every character template.
inline constexpr const char* kHipsPart = "Hips";   // carries the bone tracker; moved and turned
inline constexpr const char* kBodyPart = "Body";   // the torso: the mesh object the battle hides
inline constexpr const char* kHeadPart = "Head";
inline constexpr const char* kArmLPart = "ArmL";   // pivots at the shoulders and hips
inline constexpr const char* kArmRPart = "ArmR";
inline constexpr const char* kLegLPart = "LegL";
inline constexpr const char* kLegRPart = "LegR";

// Where the hips rest above the character's feet, before the template's scale.
inline constexpr float kHipsHeight = 2.0f;

// The state the parameter "EnemyNormalAttack" starts: the enemy's normal attack.
inline constexpr const char* kEnemyAttackState = "EnemyNormalAttack";
// The enemy's death played again, slowed, once the last enemy's fall is shown ("isDead"); it
// carries the same keyed moments as "Died".
inline constexpr const char* kDeathShownState = "DiedShown";

// The controller of character `pick` (0..34), keyed moments included. Each is built once for the
// whole program and shared; faults found while building it are told in `log` (the log of the
// world that first asks for it).
[[nodiscard]] std::shared_ptr<const fc::AnimatorController> fighterController(int pick, fc::Log& log);

}   // namespace content
