// Stage and scenery templates, registered once per program.
//
//   "StageArena"        a stone ring under a dusk sky, pillars behind
//   "StageRooftop"      a city rooftop at night, towers behind, a water tank
//   "StageVolcano"      dark rock over lava, jagged peaks behind
//   "SpaceBackdrop"     far planets and a ring, added behind the battle a few seconds in
//   "Chamber"           one background chamber of the start-up (a lit cylinder room)
//   "ChamberGlow"       the glow a chamber instantiates inside itself
//   "SpaceParticlesA", "SpaceParticlesB"   the two drifting particle layers behind selection
//
// Every stage carries StageDestroy and its own light; its floor is the plane y = 0 the fighters
// stand on. The arena's floor has a hole under its ring, so the ring's pixels are not drawn twice.
#include <string>
#include <vector>

#include "content/SceneParts.h"
#include "content/StageTemplates.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "staging/ChamberScript.h"
#include "staging/StageDestroy.h"

namespace content {

namespace {

using fc::Vec3;
using fc::Vec4;

struct Piece {
    const char* name;
    fc::Primitive shape;
    Vec3 position;
    Vec3 scale;
    Vec4 colour;
    Vec3 rotation{0, 0, 0};   // Euler degrees
    Vec4 emission{0, 0, 0, 0};
};

constexpr float kFloorScale = 30;   // the floor plane is 10 x 10 in its own units: 300 m across
constexpr float kArenaRingRadius = 4.5f;
// The floor's hole stays a little inside the ring's edge, so no crack opens where the two meet.
constexpr float kHoleInsideRing = 0.98f;
struct StageLook {
    const char* name;
    Vec4 floor;
    float floorHole;       // metres: the radius of the hole through the floor under a ring (0: none)
    Vec3 lightDirection;   // Euler degrees of the light's object
    Vec3 lightColour;
    float lightIntensity;
    Vec4 sky;   // the colour of the sky behind it
    std::vector<Piece> backdrop;
};

// The sky all round a stage: a sphere turned inside out, wide enough to hold every camera of the
// battle and the far planets, so no view at any screen shape looks past the scenery into the dark.
// It glows about as the stage's light shows the backdrop of sky in front of the stage (the light's
// colour over the sky's, and the shade every surface gets), and takes only a little of the light
// itself, so it has no dark side where the light does not reach.
constexpr float kSkyDomeSize = 200;
constexpr float kSkyDomeLit = 0.15f, kSkyDomeShade = 0.25f, kSkyDomeLight = 0.75f;

Piece skyDome(const StageLook& look) {
    const Vec3 sky(look.sky);
    const Vec3 glow = sky * (Vec3(kSkyDomeShade) + look.lightColour * (look.lightIntensity * kSkyDomeLight));
    return {"SkyDome", fc::Primitive::Sphere, Vec3(0), Vec3(-kSkyDomeSize), Vec4(sky * kSkyDomeLit, 1),
            Vec3(0),   Vec4(glow, 1)};
}

fc::GameObject& buildPieces(fc::World& w, fc::GameObject& parent, const std::string& prefix,
                            const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) {
        fc::GameObject& o = w.createObject(prefix + p.name, &parent);
        o.transform().localPosition = p.position;
        o.transform().localScale = p.scale;
        o.transform().localRotation = fc::eulerDegrees(p.rotation.x, p.rotation.y, p.rotation.z);
        auto& r = o.addComponent<fc::MeshRenderer>();
        r.shape = p.shape;
        r.material = fc::makeMaterial(prefix + p.name, p.colour);
        r.material->emission = p.emission;
    }
    return parent;
}

fc::GameObject& buildStage(fc::World& w, fc::GameObject* parent, const StageLook& look) {
    const std::string id = look.name;
    fc::GameObject& root = w.createObject(id, parent);
    root.addComponent<StageDestroy>();

    fc::GameObject& floor = w.createObject(id + ".Floor", &root);
    floor.transform().localScale = Vec3(kFloorScale, 1, kFloorScale);
    auto& f = floor.addComponent<fc::MeshRenderer>();
    f.shape = fc::Primitive::Plane;
    f.holeRadius = look.floorHole / kFloorScale;
    f.material = fc::makeMaterial(id + ".Floor", look.floor);

    fc::GameObject& light = w.createObject(id + ".Light", &root);
    light.transform().localRotation =
        fc::eulerDegrees(look.lightDirection.x, look.lightDirection.y, look.lightDirection.z);
    auto& l = light.addComponent<fc::Light>();
    l.color = look.lightColour;
    l.intensity = look.lightIntensity;

    buildPieces(w, root, id + ".", look.backdrop);
    buildPieces(w, root, id + ".", {skyDome(look)});
    return root;
}

const std::vector<StageLook>& stages() {
    using P = fc::Primitive;
    const Vec4 kDusk{0.85f, 0.45f, 0.35f, 1}, kNight{0.05f, 0.07f, 0.18f, 1}, kSmoke{0.3f, 0.12f, 0.08f, 1};
    static const std::vector<StageLook> looks{
        {"StageArena",
         {0.55f, 0.5f, 0.45f, 1},
         kArenaRingRadius * kHoleInsideRing,
         {50, -30, 0},
         {1.0f, 0.85f, 0.7f},
         1.1f,
         kDusk,
         {
             {"Ring",
              P::Cylinder,
              {0, 0.05f, 0},
              {2 * kArenaRingRadius, 0.1f, 2 * kArenaRingRadius},
              {0.62f, 0.58f, 0.52f, 1}},
             {"Sky", P::Quad, {0, 8, 24}, {70, 26, 1}, kDusk},
             {"PillarL", P::Cylinder, {-7, 3, 9}, {1, 3, 1}, {0.7f, 0.68f, 0.6f, 1}},
             {"PillarM", P::Cylinder, {0, 3, 11}, {1, 3, 1}, {0.7f, 0.68f, 0.6f, 1}},
             {"PillarR", P::Cylinder, {7, 3, 9}, {1, 3, 1}, {0.7f, 0.68f, 0.6f, 1}},
             {"Lintel", P::Cube, {0, 6.3f, 10}, {16, 0.6f, 1.2f}, {0.66f, 0.62f, 0.55f, 1}},
         }},
        {"StageRooftop",
         {0.22f, 0.23f, 0.26f, 1},
         0,
         {60, 20, 0},
         {0.6f, 0.7f, 1.0f},
         0.8f,
         kNight,
         {
             {"Night", P::Quad, {0, 9, 26}, {80, 30, 1}, kNight},
             {"TowerA", P::Cube, {-9, 6, 16}, {4, 12, 4}, {0.15f, 0.17f, 0.22f, 1}},
             {"TowerB", P::Cube, {-2, 8, 20}, {5, 16, 5}, {0.12f, 0.13f, 0.18f, 1}},
             {"TowerC", P::Cube, {7, 5, 15}, {4, 10, 4}, {0.18f, 0.19f, 0.25f, 1}},
             {"Moon", P::Sphere, {10, 14, 25}, {3, 3, 3}, {0.95f, 0.95f, 0.85f, 1}},
             {"Tank", P::Cylinder, {-7, 1.5f, 6}, {1.5f, 1.5f, 1.5f}, {0.45f, 0.3f, 0.2f, 1}},
             {"Ledge", P::Cube, {0, 0.3f, 7.5f}, {20, 0.6f, 0.5f}, {0.3f, 0.3f, 0.33f, 1}},
         }},
        {"StageVolcano",
         {0.18f, 0.12f, 0.1f, 1},
         0,
         {40, 60, 0},
         {1.0f, 0.5f, 0.3f},
         1.0f,
         kSmoke,
         {
             {"Smoke", P::Quad, {0, 9, 26}, {80, 30, 1}, kSmoke},
             {"PeakL", P::Cone, {-10, 5, 18}, {8, 10, 8}, {0.14f, 0.1f, 0.09f, 1}},
             {"PeakM", P::Cone, {1, 7, 22}, {10, 14, 10}, {0.12f, 0.08f, 0.07f, 1}},
             {"PeakR", P::Cone, {11, 4, 17}, {7, 8, 7}, {0.16f, 0.11f, 0.1f, 1}},
             {"LavaRiver", P::Cube, {0, 0.02f, 9}, {40, 0.05f, 2.5f}, {1.0f, 0.35f, 0.05f, 1}},
             {"RockA", P::Sphere, {-6, 0.5f, 4}, {1.6f, 1, 1.4f}, {0.25f, 0.18f, 0.15f, 1}},
             {"RockB", P::Sphere, {6.5f, 0.6f, 5}, {1.8f, 1.2f, 1.5f}, {0.22f, 0.16f, 0.13f, 1}},
         }},
    };
    return looks;
}

fc::GameObject& buildSpaceBackdrop(fc::World& w, fc::GameObject* parent) {
    using P = fc::Primitive;
    fc::GameObject& root = w.createObject("SpaceBackdrop", parent);
    buildPieces(w, root, "SpaceBackdrop.",
                {
                    {"PlanetBig", P::Sphere, {-25, 18, 60}, {14, 14, 14}, {0.35f, 0.45f, 0.8f, 1}},
                    {"Ring", P::Cylinder, {-25, 18, 60}, {24, 0.2f, 24}, {0.7f, 0.65f, 0.5f, 1}, {20, 0, 15}},
                    {"PlanetSmall", P::Sphere, {30, 25, 70}, {5, 5, 5}, {0.8f, 0.4f, 0.3f, 1}},
                });
    return root;
}

fc::GameObject& buildChamber(fc::World& w, fc::GameObject* parent) {
    using P = fc::Primitive;
    fc::GameObject& root = w.createObject("Chamber", parent);
    buildPieces(w, root, "Chamber.",
                {
                    {"Walls", P::Cylinder, {0, 4, 40}, {14, 4, 14}, {0.12f, 0.14f, 0.22f, 1}},
                    {"Rim", P::Cylinder, {0, 8.1f, 40}, {14.5f, 0.2f, 14.5f}, {0.3f, 0.6f, 0.9f, 1}},
                });
    root.addComponent<ChamberScript>().whatToSpawn = fc::Templates::find("ChamberGlow");
    return root;
}

fc::GameObject& buildChamberGlow(fc::World& w, fc::GameObject* parent) {
    fc::GameObject& root = w.createObject("ChamberGlow", parent);
    root.transform().localPosition = Vec3(0, 1, 40);
    auto& p = root.addComponent<fc::ParticleEffect>();
    p.color = {0.3f, 0.7f, 1.0f, 0.8f};
    p.rate = 12;
    p.lifetime = 2.5f;
    p.size = 0.3f;
    p.spread = 0.6f;
    auto& light = root.addComponent<fc::Light>();
    light.directional = false;
    light.color = {0.4f, 0.7f, 1.0f};
    light.intensity = 0.6f;
    return root;
}

fc::GameObject& buildParticleLayer(fc::World& w, fc::GameObject* parent, const char* name, Vec4 colour, float size) {
    fc::GameObject& root = w.createObject(name, parent);
    auto& p = root.addComponent<fc::ParticleEffect>();
    p.color = colour;
    p.rate = 20;
    p.lifetime = 4;
    p.size = size;
    p.spread = 0.4f;
    return root;
}

}   // namespace

void registerStageTemplates() {
    for (const StageLook& look : stages()) {
        const StageLook* l = &look;
        fc::Templates::add(look.name, [l](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
            return buildStage(w, parent, *l);
        });
    }
    fc::Templates::add("SpaceBackdrop", buildSpaceBackdrop);
    fc::Templates::add("ChamberGlow", buildChamberGlow);
    fc::Templates::add("Chamber", buildChamber);
    fc::Templates::add("SpaceParticlesA", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
        return buildParticleLayer(w, parent, "SpaceParticlesA", {0.8f, 0.85f, 1.0f, 0.7f}, 0.12f);
    });
    fc::Templates::add("SpaceParticlesB", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
        return buildParticleLayer(w, parent, "SpaceParticlesB", {0.6f, 0.5f, 1.0f, 0.5f}, 0.25f);
    });
}

}   // namespace content
