// The fighters' animation controllers are authored in one place (the clips and their keyframe
// tracks); the keyed moments that drive the battle and the special moves are added by the
// concerns that own their receivers, each in its own file.
#pragma once
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace content {

// Keyed moments of the battle clips: hits, reactions, taunts, the enemy's normal attack, deaths,
// the partner's run (defined with the fighter controller's receivers). A clip the controller lacks
// is a content fault told in `log`.
void addBattleMoments(fc::AnimatorController& controller, int pick, fc::Log& log);

// Keyed moments of the "Special" clip (defined with the special-move receivers).
void addSpecialMoments(fc::AnimatorController& controller, int pick);

// Adds the special-move component of character `pick` to the object that holds its animator.
void addSpecialComponent(fc::GameObject& animatedObject, int pick);

}   // namespace content
