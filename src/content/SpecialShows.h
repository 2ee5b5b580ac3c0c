// The forms of the specials' beams and impacts: each beam-style special its own shape and motion
// from the hands to the enemy, each ending in an impact of its own, and the impacts the flying
// shots leave where they hit. Render data: pieces with a ShowMotion, nothing the game reads.
#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace content {

enum class BeamForm {
    Rings,       // a thin beam with rings running down it; a flat shock disc at the enemy
    Rain,        // shots raining down on the enemy; a dome of blast on the ground under it
    Crack,       // a rift along the ground, spikes rising as it runs; a fire column at the enemy
    Spiral,      // two strands twisting round a thin core; a star of spikes at the enemy
    Cone,        // a cone of fire widening to the enemy; a crown of flames round it
    Wave,        // a chain of orbs pulsing, the pulse running to the enemy; a shell round it
    Swarm,       // darts flying in a weaving swarm; a cluster of cells where they sting
    Charge,      // a charge swelling at the chest, then a square beam; a diamond blast
    Bolt,        // a zigzag bolt flickering; an upright disc of light
    Chevrons,    // arrowheads of dark fire running down a thin core; a dark dome
    Trident,     // three beams fanning out to the enemy; an ice star
    Crossfire,   // bolts from two blasters, one high, one low; a square sight on the enemy
};

// Builds `form` under `root`, whose +z points from the hands at the enemy, in the model's units
// (the enemy's middle is kModelReach ahead, the ground kModelGround below).
void addBeamForm(fc::GameObject& root, BeamForm form, fc::Vec4 colour);

inline constexpr float kModelReach = 7.3f;
inline constexpr float kModelGround = -2.9f;

// The impacts the flying shots leave where they hit: built standing in the world, face on to
// the battle's camera, in world units.
enum class ImpactForm { Cross, Slash, Petals, Flare, Star };
void addImpactForm(fc::GameObject& root, ImpactForm form, fc::Vec4 colour);

}   // namespace content
