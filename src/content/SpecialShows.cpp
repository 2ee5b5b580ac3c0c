// The beams' and impacts' forms, piece by piece. In a beam's space +z runs to the enemy, +y is up
// and the battle's camera looks across, so shapes laid in the y-z plane face it and those in the
// x-y plane are seen edge on.
#include "content/SpecialShows.h"

#include <string>

#include "platform/Render.h"
#include "platform/World.h"
#include "specials/ShowMotion.h"

namespace content {

namespace {

using fc::Primitive;
using fc::Vec3;
using fc::Vec4;

// kL is the distance to the enemy along +z and kG the ground's height, both measured from the beam
// root. A shape of height h that stands on the ground is therefore centred at kG + h / 2.
constexpr float kL = kModelReach;
constexpr float kG = kModelGround;
constexpr float kFront = 14.0f;   // how fast a beam's front runs out (model units per second)

// Builds one child and hands its resting place, size and turn to a ShowMotion, not to the
// transform. Callers go on setting timing fields on the returned reference. The object's name is
// the root's name plus `name`, so names must differ within a form to tell the pieces apart.
ShowMotion& piece(fc::GameObject& root, const std::string& name, Primitive shape, Vec4 colour, Vec3 at, Vec3 size,
                  Vec3 turn = Vec3(0)) {
    fc::World& w = root.world();
    auto& o = w.createObject(root.name + name, &root);
    auto& r = o.addComponent<fc::MeshRenderer>();
    r.shape = shape;
    r.material = fc::makeMaterial(o.name, colour);
    // The glow uses the colour at full alpha, so a faded piece has a fainter material but the same
    // emission as a solid one.
    r.material->emission = Vec4(Vec3(colour), 1);
    auto& m = o.addComponent<ShowMotion>();
    m.base = at;
    m.size = size;
    m.turn = fc::eulerDegrees(turn.x, turn.y, turn.z);
    o.transform().localScale = Vec3(0);   // shown once the show comes on
    return m;
}

// Its size beats by `amount` `rate` times a second, `phase` of a beat behind.
void throb(ShowMotion& m, float amount, float rate, float phase = 0) {
    m.pulse = amount;
    m.pulseRate = rate;
    // The phase is written even when the caller leaves it out, which resets it to 0. A piece that
    // needs its own phase for a glide or orbit must set it after this call or pass it in.
    m.phase = phase;
}

// Replaces the alpha and does not multiply it: a beam colour of 0.85 faded to 0.5 ends at exactly
// 0.5.
Vec4 faded(Vec4 c, float alpha) { return Vec4(Vec3(c), alpha); }
// Moves each channel halfway to white and keeps the alpha, so 0.2 becomes 0.6 and 1.0 stays 1.0.
Vec4 bright(Vec4 c) { return Vec4(glm::mix(Vec3(c), Vec3(1), 0.5f), c.a); }

// A straight core from the hands to `to`, in `n` lengths that show as the front reaches them.
void core(fc::GameObject& root, Vec4 colour, Primitive shape, float width, float to, int n, float reach = kFront,
          float delay = 0) {
    // Each length is centred in its own step. With n = 4 the centres lie at 1/8, 3/8, 5/8 and 7/8
    // of `to`, so the pieces fill the line from the hands to the end.
    const float step = to / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // A cylinder stands along y and is two units high at scale 1, hence half the step as its
        // scale and the quarter turn that lays it along z. The extra 0.02 at each end overlaps the
        // neighbours and hides the seams.
        auto& m = piece(root, i == 0 ? "Core" : "Core" + std::to_string(i), shape, colour,
                        {0, 0, step * (static_cast<float>(i) + 0.5f)}, {width, step / 2 + 0.02f, width}, {90, 0, 0});
        m.reach = reach;
        m.delay = delay;
        // A cube is one unit long and is already lined up with z, so it takes the full step, with
        // the same 0.04 of overlap in all, and no turn. The comma keeps both assignments under the
        // one condition.
        if (shape == Primitive::Cube) m.size = Vec3(width, width, step + 0.04f), m.turn = fc::Quat(1, 0, 0, 0);
    }
}

// Gives a piece at the far end the front's speed, so that it comes up when the beam arrives. Pass
// the same reach as the beam it belongs to. It also overwrites growIn, so a different value has to
// be set afterwards.
ShowMotion& atEnemy(ShowMotion& m, float reach = kFront) {
    m.reach = reach;
    m.growIn = 0.15f;
    return m;
}

void rings(fc::GameObject& root, Vec4 c) {
    core(root, c, Primitive::Cylinder, 0.3f, kL, 4);
    for (int i = 0; i < 5; ++i) {
        auto& m = piece(root, "Ring" + std::to_string(i), Primitive::Cylinder, bright(c), {0, 0, 0},
                        {1.8f, 0.06f, 1.8f}, {90, 0, 0});
        // Speed times span is exactly kL, so a ring travels the whole beam in each 0.6 second
        // glide. The phases 0, 0.2, 0.4, 0.6 and 0.8 keep the five rings evenly spaced.
        m.glide = {0, 0, kL / 0.6f};
        m.glideSpan = 0.6f;
        m.phase = static_cast<float>(i) / 5;
    }
    // The discs shrink back towards the fighter: widths 3.8, 2.9 and 2.0 at 0.8, 1.3 and 1.8 short
    // of the enemy. Their beats are staggered by 0.3.
    for (int i = 0; i < 3; ++i) {
        auto& m = atEnemy(piece(root, "Shock" + std::to_string(i), Primitive::Cylinder, faded(c, 0.5f),
                                {0, 0, kL - 0.8f - 0.5f * static_cast<float>(i)},
                                Vec3(3.8f - 0.9f * static_cast<float>(i), 0.05f, 3.8f - 0.9f * static_cast<float>(i)),
                                {90, 0, 0}));
        throb(m, 0.2f, 3, 0.3f * static_cast<float>(i));
    }
}

void rain(fc::GameObject& root, Vec4 c) {
    constexpr int kShots = 12;
    for (int i = 0; i < kShots; ++i) {
        const float f = static_cast<float>(i) / kShots;
        // Multiplying by 5 modulo 12 visits each of the twelve slots once but out of order: 0, 5,
        // 10, 3, 8 and so on. Shots that follow each other therefore land apart. Another shot
        // count needs a multiplier that shares no factor with it, or slots repeat.
        auto& m = piece(root, "Shot" + std::to_string(i), Primitive::Capsule, bright(c),
                        {0.5f * static_cast<float>(i % 3 - 1), 6.0f,
                         kL - 1.8f + 3.2f * static_cast<float>((i * 5) % kShots) / kShots},
                        {0.35f, 0.9f, 0.35f});
        // A fall of 9 units in 0.8 seconds takes a shot from y = 6 to y = -3 before it starts
        // again.
        m.glide = {0, -9.0f / 0.8f, 0};
        m.glideSpan = 0.8f;
        m.phase = f;
        m.delay = 0.1f * static_cast<float>(i % 4);
    }
    // The shots come from above and no front runs along z, so reach is 0 and a fixed delay times
    // the dome. Centred at ground height, the sphere shows only its upper half above the ground.
    auto& dome = atEnemy(piece(root, "Dome", Primitive::Sphere, faded(c, 0.6f), {0, kG, kL}, {4.0f, 3.2f, 4.0f}), 0);
    dome.delay = 0.5f;
    // Set after atEnemy, which would otherwise put its own 0.15 back.
    dome.growIn = 0.3f;
    throb(dome, 0.1f, 4);
    auto& flash = piece(root, "Muzzle", Primitive::Sphere, bright(c), {0, 0, 0.6f}, Vec3(1.1f));
    throb(flash, 0.3f, 6);
}

void crack(fc::GameObject& root, Vec4 c) {
    constexpr int kSpikes = 9;
    constexpr float kRun = 9.0f;   // the crack runs slower than a beam
    for (int i = 0; i < kSpikes; ++i) {
        // Dividing by kSpikes - 1 makes f run from 0 to 1 inclusive, so the first spike stands at
        // 0.8 and the last at kL - 0.8.
        const float f = static_cast<float>(i) / (kSpikes - 1);
        const float z = 0.8f + f * (kL - 1.6f);
        // The spikes grow towards the enemy: 1.0 high at the start, 2.1 in the middle and 3.2 at
        // the end.
        const float h = 1.0f + 2.2f * f;
        // Even spikes stand at x = -0.35 and odd ones at +0.35, with the lean switching sign as
        // well. The lean is about x, in the plane the camera faces.
        auto& spike = piece(root, "Spike" + std::to_string(i), Primitive::Cone, c,
                            {0.35f * static_cast<float>((i % 2) * 2 - 1), kG + h / 2, z}, {0.8f, h, 0.8f},
                            {(i % 2) ? 12.0f : -12.0f, 0, 0});
        spike.reach = kRun;
        spike.growIn = 0.2f;
        // Each rift is as long as the gap between two spikes plus 0.1, so the zigzag pieces still
        // meet when turned. It has the spike's z and speed, so both open together.
        auto& rift = piece(root, "Rift" + std::to_string(i), Primitive::Cube, bright(c), {0, kG + 0.05f, z},
                           {0.4f, 0.1f, (kL - 1.6f) / (kSpikes - 1) + 0.1f}, {0, (i % 2) ? 14.0f : -14.0f, 0});
        rift.reach = kRun;
    }
    // The half height of 3.5 is also the lift above the ground, so the column stands on it and
    // rises 7 units. It uses kRun, because with the faster beam speed it would come up before the
    // crack arrived.
    auto& column = atEnemy(
        piece(root, "Column", Primitive::Cylinder, faded(c, 0.75f), {0, kG + 3.5f, kL}, {2.0f, 3.5f, 2.0f}), kRun);
    throb(column, 0.15f, 5);
}

void spiral(fc::GameObject& root, Vec4 c) {
    core(root, bright(c), Primitive::Cylinder, 0.3f, kL, 3);
    // chips rather than balls: a software rasteriser pays for every triangle of a round shape
    constexpr int kBeads = 14;
    for (int strand = 0; strand < 2; ++strand)
        for (int i = 0; i < kBeads; ++i) {
            const float z = (static_cast<float>(i) + 0.5f) * kL / kBeads;
            auto& m = piece(root, "Strand" + std::to_string(strand) + "_" + std::to_string(i), Primitive::Cube, c,
                            {0, 0, z}, {0.5f, 0.5f, 0.7f}, {0, 0, 45});
            m.orbitRadius = 1.8f;
            m.orbitDepth = 0.3f;
            m.orbitRate = 1.5f;
            // The phase grows by one and a half turns over the beam's length, which winds the
            // beads into a helix. The second strand is half a turn away from the first, so the two
            // stay opposite each other.
            m.phase = z / kL * 1.5f + 0.5f * static_cast<float>(strand);
            m.reach = kFront;
        }
    // a halo of beads round the enemy, face on
    for (int i = 0; i < 8; ++i) {
        // Eight chips, 45 degrees apart, on a circle of radius 2.3 in the y-z plane. Their phases
        // step by an eighth, so exactly one beat runs round the ring without a jump where it
        // closes.
        const float r = glm::radians(45.0f * static_cast<float>(i));
        auto& m =
            atEnemy(piece(root, "Halo" + std::to_string(i), Primitive::Cube, bright(c),
                          {0, 0.3f + 2.3f * std::cos(r), kL - 0.6f + 2.3f * std::sin(r)}, Vec3(0.8f), {45, 0, 0}));
        throb(m, 0.3f, 4, 0.125f * static_cast<float>(i));
    }
}

void cone(fc::GameObject& root, Vec4 c) {
    // Turned by -90 degrees, the cone's tip lies at the hands and its wide end at the enemy; with
    // length kL and its centre at kL / 2 it covers the whole distance. No reach is set, so it
    // grows in as one piece.
    auto& outer = piece(root, "Core", Primitive::Cone, faded(c, 0.55f), {0, 0, kL / 2}, {4.0f, kL, 4.0f}, {-90, 0, 0});
    outer.growIn = 0.3f;
    throb(outer, 0.08f, 5);
    auto& inner = piece(root, "Inner", Primitive::Cone, bright(c), {0, 0, kL / 2}, {1.6f, kL, 1.6f}, {-90, 0, 0});
    inner.growIn = 0.2f;
    for (int i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i) / 4;
        // The term 1 - |f - 0.5| * 2 peaks in the middle: 0, 0.5, 1, 0.5, 0. The flames are thus
        // 2.4, 3.2, 4.0, 3.2 and 2.4 high, and the centre rises by half as much to keep their feet
        // on the ground.
        auto& m = atEnemy(piece(root, "Flame" + std::to_string(i), Primitive::Cone, c,
                                {0, kG + 1.2f + 0.8f * (1 - std::abs(f - 0.5f) * 2), kL - 1.6f + 3.2f * f},
                                {0.9f, 2.4f + 1.6f * (1 - std::abs(f - 0.5f) * 2), 0.9f}));
        throb(m, 0.2f, 6, 0.2f * static_cast<float>(i));
    }
}

void wave(fc::GameObject& root, Vec4 c) {
    constexpr int kOrbs = 10;
    for (int i = 0; i < kOrbs; ++i) {
        const float z = (static_cast<float>(i) + 0.5f) * kL / kOrbs;
        auto& m =
            piece(root, "Orb" + std::to_string(i), Primitive::Sphere, i % 2 ? c : bright(c), {0, 0, z}, Vec3(1.0f));
        // One beat spans 2.4 units of the beam, so at 2.5 beats a second the swelling seems to
        // travel towards the enemy at 6 units a second, though no orb moves.
        throb(m, 0.5f, 2.5f, z / 2.4f);
        m.reach = kFront;
    }
    // Very faint, so that the enemy inside the shell stays visible.
    auto& shell = atEnemy(piece(root, "Shell", Primitive::Sphere, faded(c, 0.35f), {0, 0.3f, kL}, Vec3(4.4f)));
    throb(shell, 0.12f, 3);
}

void swarm(fc::GameObject& root, Vec4 c) {
    constexpr int kDarts = 16;
    for (int i = 0; i < kDarts; ++i) {
        const float f = static_cast<float>(i) / kDarts;
        auto& m = piece(root, "Dart" + std::to_string(i), Primitive::Cube, i % 3 ? c : bright(c), {0, 0, 0},
                        {0.25f, 0.25f, 0.7f});
        m.glide = {0, 0, kL / 0.55f};
        m.glideSpan = 0.55f;
        // Multiplying by 7 modulo 16 gives each dart its own sixteenth of the glide, in mixed
        // order: 0, 7, 14, 5 and so on. Without it the orbit radius, which grows with i, would
        // rise in step with the launch order and the swarm would look like a neat cone.
        m.phase = static_cast<float>((i * 7) % kDarts) / kDarts;
        m.orbitRadius = 0.4f + 0.9f * f;
        m.orbitDepth = 0.5f;
        m.orbitRate = 2.0f + f;
    }
    // Offsets along z and y for one centre cell and six round it. Neighbours lie about 1.1 apart
    // and the discs are 1.0 wide, so a thin gap outlines the honeycomb.
    constexpr float kCells[7][2] = {{0, 0},          {1.1f, 0},       {-1.1f, 0},      {0.55f, 0.95f},
                                    {-0.55f, 0.95f}, {0.55f, -0.95f}, {-0.55f, -0.95f}};
    for (int i = 0; i < 7; ++i) {
        // A quarter turn about z points the disc's axis along x, so its flat side faces the
        // camera.
        auto& m = atEnemy(piece(root, "Cell" + std::to_string(i), Primitive::Cylinder, faded(bright(c), 0.8f),
                                {0, kCells[i][1] + 0.4f, kL - 0.6f + kCells[i][0]}, {1.0f, 0.08f, 1.0f}, {0, 0, 90}));
        throb(m, 0.15f, 5, 0.15f * static_cast<float>(i));
    }
}

void charge(fc::GameObject& root, Vec4 c) {
    constexpr float kGathers = 0.15f;   // seconds the charge gathers before the beam fires
    auto& ball = piece(root, "Charge", Primitive::Sphere, bright(c), {0, 0, 0.9f}, Vec3(2.4f));
    // The ball swells from a tenth of its size over the same kGathers that the motes take to draw
    // in, so both finish as the beam fires.
    ball.swellFrom = 0.1f;
    ball.swellTime = kGathers;
    throb(ball, 0.1f, 6);
    for (int i = 0; i < 6; ++i) {
        auto& mote = piece(root, "Mote" + std::to_string(i), Primitive::Sphere, c, {0, 0, 0.9f}, Vec3(0.35f));
        mote.orbitRadius = 2.6f;
        mote.orbitDepth = 0.3f;
        mote.orbitRate = 1.2f;
        mote.gather = kGathers;
        mote.phase = static_cast<float>(i) / 6;
    }
    // The delay holds the core back until the charge is gathered; then it runs at three times
    // kFront, 42 units a second.
    core(root, c, Primitive::Cube, 1.3f, kL, 5, 3 * kFront, kGathers);
    auto& blast = piece(root, "Blast", Primitive::Cube, faded(bright(c), 0.8f), {0, 0, kL - 0.4f}, {0.4f, 3.0f, 3.0f},
                        {45, 0, 0});
    // Delay and reach must match the core's above, otherwise the blast shows before or after the
    // beam gets there. The 45 degree turn makes the flat cube a diamond facing the camera.
    blast.delay = kGathers;
    blast.reach = 3 * kFront;
    blast.growIn = 0.15f;
    throb(blast, 0.15f, 5);
}

void bolt(fc::GameObject& root, Vec4 c) {
    constexpr int kLegs = 7;
    constexpr float kSlant = 35.0f;
    const float leg = kL / kLegs;
    for (int i = 0; i < kLegs; ++i) {
        const float up = (i % 2) ? kSlant : -kSlant;
        // The legs are all centred on the axis and tilt by turns up and down, so the end of one
        // meets the start of the next. Dividing by the cosine of 35 degrees, about 0.82, makes a
        // slanted piece still span its full share of z; the extra 0.1 closes the corners.
        auto& m = piece(root, i == 0 ? "Core" : "Leg" + std::to_string(i), Primitive::Cube, i % 2 ? c : bright(c),
                        {0, 0, (static_cast<float>(i) + 0.5f) * leg},
                        {0.22f, 0.22f, leg / std::cos(glm::radians(kSlant)) + 0.1f}, {up, 0, 0});
        m.reach = 1.5f * kFront;
        throb(m, 0.35f, 9, 0.3f * static_cast<float>(i));
    }
    // Disc and heart are given the legs' speed, one and a half times kFront, so that they appear
    // as the last leg does.
    auto& disc = atEnemy(
        piece(root, "Disc", Primitive::Cylinder, faded(c, 0.6f), {0, 0.4f, kL - 0.6f}, {3.6f, 0.05f, 3.6f}, {0, 0, 90}),
        1.5f * kFront);
    throb(disc, 0.2f, 7);
    auto& heart =
        atEnemy(piece(root, "Heart", Primitive::Sphere, bright(c), {0, 0.4f, kL - 0.6f}, Vec3(1.0f)), 1.5f * kFront);
    throb(heart, 0.4f, 9);
}

void chevrons(fc::GameObject& root, Vec4 c) {
    core(root, faded(c, 0.7f), Primitive::Cylinder, 0.2f, kL, 3);
    for (int i = 0; i < 6; ++i) {
        // Turned by +90 degrees, the cones point at the enemy, the opposite way to the big cone in
        // cone().
        auto& m = piece(root, "Chevron" + std::to_string(i), Primitive::Cone, i % 2 ? c : bright(c), {0, 0, 0},
                        {1.8f, 1.0f, 1.8f}, {90, 0, 0});
        m.glide = {0, 0, kL / 0.7f};
        m.glideSpan = 0.7f;
        m.phase = static_cast<float>(i) / 6;
    }
    auto& dome = atEnemy(piece(root, "Dome", Primitive::Sphere, faded(c, 0.55f), {0, kG, kL}, {5.0f, 4.4f, 5.0f}));
    throb(dome, 0.1f, 3);
}

void trident(fc::GameObject& root, Vec4 c) {
    for (int i = -1; i <= 1; ++i) {
        // The prongs all start at the hands and end 1.6 below, level with and 1.6 above the enemy
        // point. Each is placed at the middle of its line, with the length from Pythagoras, so the
        // outer two are slightly longer.
        const float rise = 1.6f * static_cast<float>(i);
        const float tilt = glm::degrees(std::atan2(rise, kL));
        const float length = std::sqrt(kL * kL + rise * rise);
        auto& m = piece(root, i == -1 ? "Core" : "Prong" + std::to_string(i + 1), Primitive::Cylinder, c,
                        {0, rise / 2, kL / 2}, {0.25f, length / 2, 0.25f}, {90 - tilt, 0, 0});
        m.reach = kFront;
        m.growIn = 0.2f;
    }
    // Four bars through one centre, 45 degrees apart, make a star of eight points; their lengths
    // alternate between 3.4 and 2.9.
    for (int i = 0; i < 4; ++i) {
        auto& m = atEnemy(piece(root, "Crystal" + std::to_string(i), Primitive::Cube, bright(c), {0, 0, kL - 0.4f},
                                {0.3f, 3.4f - 0.5f * static_cast<float>(i % 2), 0.3f},
                                {45.0f * static_cast<float>(i), 0, 0}));
        throb(m, 0.1f, 4);
    }
}

void crossfire(fc::GameObject& root, Vec4 c) {
    for (int i = 0; i < 8; ++i) {
        auto& m = piece(root, "Bolt" + std::to_string(i), Primitive::Cube, i % 2 ? c : bright(c),
                        {0, (i % 2) ? 0.5f : -0.5f, 0}, {0.22f, 0.22f, 1.1f});
        m.glide = {0, 0, kL / 0.35f};
        m.glideSpan = 0.35f;
        const int volley = i / 2;   // the two blasters fire together
        // Each pair starts a quarter of a cycle after the one before, and the odd bolt is a
        // further tenth along: bolts 2 and 3 have 0.25 and 0.35.
        m.phase = static_cast<float>(volley) / 4.0f + 0.1f * static_cast<float>(i % 2);
    }
    constexpr float kSide = 3.2f;
    for (int i = 0; i < 4; ++i) {
        const bool upright = i < 2;
        // The bars sit 1.6 either side of the centre and are 3.2 long, so the two uprights and the
        // two level ones close into a square facing the camera.
        const float at = (i % 2 ? 0.5f : -0.5f) * kSide;
        auto& bar = atEnemy(piece(root, "Sight" + std::to_string(i), Primitive::Cube, faded(bright(c), 0.9f),
                                  upright ? Vec3(0, 0.3f, kL - 0.5f + at) : Vec3(0, 0.3f + at, kL - 0.5f),
                                  upright ? Vec3(0.2f, kSide, 0.2f) : Vec3(0.2f, 0.2f, kSide)));
        throb(bar, 0.1f, 6);
    }
}

}   // namespace

// Adds the pieces as children of `root` without removing any already there, so give each root one
// form. Positions are in the root's space, and the root's name must be set first because the
// pieces' names are built from it.
void addBeamForm(fc::GameObject& root, BeamForm form, Vec4 colour) {
    switch (form) {
    case BeamForm::Rings: rings(root, colour); break;
    case BeamForm::Rain: rain(root, colour); break;
    case BeamForm::Crack: crack(root, colour); break;
    case BeamForm::Spiral: spiral(root, colour); break;
    case BeamForm::Cone: cone(root, colour); break;
    case BeamForm::Wave: wave(root, colour); break;
    case BeamForm::Swarm: swarm(root, colour); break;
    case BeamForm::Charge: charge(root, colour); break;
    case BeamForm::Bolt: bolt(root, colour); break;
    case BeamForm::Chevrons: chevrons(root, colour); break;
    case BeamForm::Trident: trident(root, colour); break;
    case BeamForm::Crossfire: crossfire(root, colour); break;
    }
}

void addImpactForm(fc::GameObject& root, ImpactForm form, Vec4 c) {
    // in the world: x runs along the stage, y up; the camera looks along z
    switch (form) {
    case ImpactForm::Cross:   // a plus of light
        // The cases set only swellFrom, the share of full size a piece starts at; the loop at the
        // end gives the pieces their common swell time.
        piece(root, "Up", Primitive::Cube, bright(c), {0, 0, 0}, {0.25f, 2.8f, 0.25f}).swellFrom = 0.3f;
        piece(root, "Across", Primitive::Cube, bright(c), {0, 0, 0}, {2.8f, 0.25f, 0.25f}).swellFrom = 0.3f;
        break;
    case ImpactForm::Slash:   // two cuts crossing
        for (float a : {35.0f, -35.0f})
            piece(root, a > 0 ? "Cut" : "Cut2", Primitive::Cube, bright(c), {0, 0, 0}, {0.2f, 3.0f, 0.2f}, {0, 0, a})
                .swellFrom = 0.2f;
        break;
    case ImpactForm::Petals:   // paper wings flung out
        for (int i = 0; i < 5; ++i) {
            const float a = 72.0f * static_cast<float>(i);
            const float r = glm::radians(a);
            // The place (-sin, cos) is where a turn by the same angle about z carries the y axis,
            // so each petal's long side points away from the centre. The first one, at angle 0,
            // stands straight up.
            piece(root, "Petal" + std::to_string(i), Primitive::Cube, c, {-0.9f * std::sin(r), 0.9f * std::cos(r), 0},
                  {0.3f, 0.9f, 0.08f}, {0, 0, a})
                .swellFrom = 0.3f;
        }
        break;
    case ImpactForm::Flare:   // flames fanning up
        // The side tongues are 2.6 high against 3.4 in the middle and lean 20 degrees outwards,
        // left and right of it.
        for (int i = -1; i <= 1; ++i)
            piece(root, "Tongue" + std::to_string(i + 1), Primitive::Cone, c, {0.8f * static_cast<float>(i), 1.3f, 0},
                  {1.1f, 3.4f - 0.8f * std::abs(static_cast<float>(i)), 1.1f}, {0, 0, -20.0f * static_cast<float>(i)})
                .swellFrom = 0.2f;
        break;
    case ImpactForm::Star:   // an ice star
        for (int i = 0; i < 4; ++i)
            piece(root, "Point" + std::to_string(i), Primitive::Cube, bright(c), {0, 0, 0}, {0.2f, 2.6f, 0.2f},
                  {0, 0, 45.0f * static_cast<float>(i)})
                .swellFrom = 0.3f;
        break;
    }
    // Runs last because the pieces must exist by then. It reaches each direct child that has a
    // ShowMotion, including ones the root had before the call.
    for (fc::GameObject* child : root.children())
        if (auto* m = child->getComponent<ShowMotion>()) m->swellTime = 0.2f;
}

}   // namespace content
