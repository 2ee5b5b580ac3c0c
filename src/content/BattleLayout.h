// Where the fighters stand on the battle stage, shared by the stage scene and the character
// templates. The hero and the enemy face each other along x; the partner stands behind the hero
// (further from the camera), the waiting second enemy behind the first.
#pragma once
#include "platform/Math.h"

namespace content {

inline constexpr fc::Vec3 kMainHeroSpot{-2.0f, 0, 0};
inline constexpr fc::Vec3 kPartnerSpot{-3.2f, 0, 1.4f};
inline constexpr fc::Vec3 kEnemySpot{2.0f, 0, 0};
inline constexpr fc::Vec3 kSecondEnemySpot{3.6f, 0, 2.0f};

// The stage's depth direction for the projectiles: from the enemy's side towards the hero's, so
// a throw from the hero's side comes from the greater depth.
inline constexpr fc::Vec3 kStageDepthAxis{-1.0f, 0, 0};

// Chest height of a fighter, for aim points and the partner tracker.
inline constexpr float kChestHeight = 1.1f;

// The selection stage, where the main hero's and the partner's dummies stand (far from the fight).
inline constexpr fc::Vec3 kSelectionStageSpot{0, 0, 30};

// The point a partner's tracking view looks at: the partner's chest.
inline constexpr fc::Vec3 kPartnerLookPoint{kPartnerSpot.x, kChestHeight, kPartnerSpot.z};

}   // namespace content
