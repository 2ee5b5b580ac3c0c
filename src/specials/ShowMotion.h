// A piece of a special's show that moves by itself: a ring running down a beam, a strand of a
// spiral, a spike of a crack rising as the crack reaches it, a shot of a rain, a charge swelling.
// Render data only: nothing in the game reads these pieces back, and the motion is worked out
// from the time since the show was switched on, so nothing is kept or allocated per frame.
//
// In its parent's space, at `shown` seconds since the show came on:
//   appears    once `delay` has passed and, with `reach`, the front running out along +z at
//              `reach` units per second has come to its depth; it grows in over `growIn`
//   glide      moves `glide` units per second, starting over every `glideSpan` seconds
//              (`phase` of a span ahead)
//   orbit      circles the z axis at `orbitRadius`, `orbitRate` turns per second (`phase` turns
//              ahead), across x at `orbitDepth` of the radius (the battle's camera looks along x,
//              so a flat orbit keeps clear of its lens); the radius closes to nothing over
//              `gather` seconds when that is set
//   pulse      its size times 1 + pulse · sin(2π (pulseRate · shown - phase))
//   swell      its size grows from `swellFrom` of itself to all of it over `swellTime`
//   spin       turns about its own z axis at `spin` turns per second
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class ShowMotion : public fc::Component {
public:
    fc::Vec3 base{0};            // where it rests
    fc::Vec3 size{1};            // its scale at rest
    fc::Quat turn{1, 0, 0, 0};   // its rotation at rest
    float delay = 0, reach = 0, growIn = 0.08f;
    fc::Vec3 glide{0};
    float glideSpan = 1;
    float orbitRadius = 0, orbitRate = 0, orbitDepth = 1, gather = 0;
    float phase = 0;
    float pulse = 0, pulseRate = 0;
    float swellFrom = 1, swellTime = 0;
    float spin = 0;
    float shown = 0;   // seconds since the show came on

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

private:
    void place();
};
