// The characters' models. Index: palettes · forms · the rig · family features · the table.
//
// Every character is the same rig of primitives, so every clip fits every character:
//
//   Model               turned so the rig's front (+z) is the template's -x
//     Hips              the clips move and turn it
//       Body            torso (the mesh object the battle shows and hides)
//         Head          with a visor and the family's head features
//         ArmL, ArmR    shoulder pivots: upper arm mesh and fist
//         LegL, LegR    hip pivots: leg mesh and foot
//         PadL, PadR    shoulder pads from the second form
//         Core          a glowing chest core on third forms
//
// Colours come per line (each base hero's line has its palette); a first form brightens its
// line's colours, a second form goes dark (or gold) with glowing accents, a third form has a
// palette of its own. The silhouette comes per family and grows with the form.
#include "content/CharacterModels.h"

#include <array>
#include <memory>

#include "content/CharacterStats.h"
#include "content/FighterController.h"
#include "selection/Roster.h"

namespace content {

namespace {

using fc::Primitive;
using fc::Vec3;
using fc::Vec4;

// ---- palettes

struct Palette {
    Vec4 primary;   // torso and head
    Vec4 limbs;
    Vec4 accent;   // fists, feet, visor, features
};

// Base palettes by line (index = base hero pick), with the fallback partner at 0 and the two
// partner-only heroes at 8 and 9.
const std::array<Palette, 10> kLinePalettes{{
    {{0.50f, 0.50f, 0.52f, 1}, {0.38f, 0.38f, 0.40f, 1}, {0.90f, 0.90f, 0.90f, 1}},   // sparring drone
    {{0.85f, 0.22f, 0.10f, 1}, {0.55f, 0.22f, 0.10f, 1}, {1.00f, 0.80f, 0.20f, 1}},   // fire
    {{0.45f, 0.50f, 0.60f, 1}, {0.30f, 0.33f, 0.40f, 1}, {0.30f, 0.90f, 1.00f, 1}},   // machine
    {{0.35f, 0.50f, 0.20f, 1}, {0.25f, 0.30f, 0.15f, 1}, {1.00f, 0.55f, 0.10f, 1}},   // gunner
    {{0.50f, 0.25f, 0.70f, 1}, {0.20f, 0.20f, 0.30f, 1}, {0.60f, 1.00f, 0.30f, 1}},   // runner
    {{0.85f, 0.88f, 0.95f, 1}, {0.20f, 0.35f, 0.80f, 1}, {0.95f, 0.20f, 0.20f, 1}},   // jet
    {{0.40f, 0.06f, 0.06f, 1}, {0.16f, 0.10f, 0.10f, 1}, {1.00f, 0.42f, 0.00f, 1}},   // hell
    {{0.75f, 0.78f, 0.80f, 1}, {0.50f, 0.52f, 0.55f, 1}, {0.20f, 0.80f, 0.70f, 1}},   // silver
    {{0.90f, 0.30f, 0.60f, 1}, {0.95f, 0.95f, 0.95f, 1}, {1.00f, 0.85f, 0.30f, 1}},   // fusion partner
    {{0.15f, 0.15f, 0.50f, 1}, {0.30f, 0.20f, 0.50f, 1}, {1.00f, 0.85f, 0.30f, 1}},   // wizard
}};

// Third forms, picks 24..34: each its own look.
const std::array<Palette, 11> kThirdFormPalettes{{
    {{0.10f, 0.20f, 0.60f, 1}, {0.70f, 0.10f, 0.10f, 1}, {0.85f, 0.88f, 0.92f, 1}},   // PrimeDogBot
    {{0.70f, 0.05f, 0.10f, 1}, {0.30f, 0.30f, 0.30f, 1}, {1.00f, 0.55f, 0.10f, 1}},   // CrimsonGundart
    {{1.00f, 0.45f, 0.05f, 1}, {0.40f, 0.10f, 0.05f, 1}, {1.00f, 0.95f, 0.60f, 1}},   // BigJack
    {{0.20f, 0.22f, 0.25f, 1}, {0.40f, 0.05f, 0.05f, 1}, {1.00f, 0.15f, 0.10f, 1}},   // HellMachine
    {{0.00f, 0.55f, 0.55f, 1}, {0.10f, 0.10f, 0.15f, 1}, {1.00f, 0.20f, 0.80f, 1}},   // ZedUltra
    {{0.45f, 0.10f, 0.60f, 1}, {0.90f, 0.90f, 0.90f, 1}, {1.00f, 0.80f, 0.20f, 1}},   // UltimateParker
    {{0.95f, 0.92f, 0.85f, 1}, {0.60f, 0.10f, 0.10f, 1}, {1.00f, 0.80f, 0.20f, 1}},   // Beliant
    {{0.10f, 0.30f, 0.90f, 1}, {0.90f, 0.90f, 0.95f, 1}, {1.00f, 0.95f, 0.20f, 1}},   // CaptainStar
    {{0.20f, 0.70f, 0.20f, 1}, {0.10f, 0.25f, 0.10f, 1}, {1.00f, 0.70f, 0.10f, 1}},   // InsectBot
    {{0.80f, 0.85f, 0.95f, 1}, {0.30f, 0.35f, 0.60f, 1}, {0.20f, 0.90f, 1.00f, 1}},   // OrbWarrior
    {{0.08f, 0.08f, 0.10f, 1}, {0.20f, 0.20f, 0.25f, 1}, {0.90f, 0.10f, 0.10f, 1}},   // UltraNinja
}};

constexpr int kGoldsilverThanksPick = 23;

Vec4 scaled(Vec4 c, float f) { return Vec4(glm::min(Vec3(c) * f, Vec3(1)), c.a); }

// ---- forms

enum class Form { Base, First, Second, Third };

Form formOf(int pick) {
    if (pick >= 24) return Form::Third;
    if (pick >= 17) return Form::Second;
    if (pick >= 10) return Form::First;
    return Form::Base;
}

struct Growth {
    float scale;     // the template's
    float bulk;      // limbs
    float feature;   // the family's features
    float glow;      // accents
};

Growth growthOf(Form f) {
    switch (f) {
    case Form::Base: return {0.5f, 1.0f, 1.0f, 0.0f};
    case Form::First: return {0.53f, 1.08f, 1.3f, 0.3f};
    case Form::Second: return {0.56f, 1.16f, 1.55f, 0.6f};
    case Form::Third: return {0.59f, 1.26f, 1.8f, 0.8f};
    }
    return {0.5f, 1.0f, 1.0f, 0.0f};
}

Palette paletteOf(int pick, Form form, int line) {
    switch (form) {
    case Form::Base: return kLinePalettes[static_cast<std::size_t>(pick)];
    case Form::First: {
        Palette p = kLinePalettes[static_cast<std::size_t>(line)];
        p.primary = scaled(p.primary, 1.25f);
        p.limbs = scaled(p.limbs, 1.2f);
        return p;
    }
    case Form::Second: {
        Palette p = kLinePalettes[static_cast<std::size_t>(line)];
        if (pick == kGoldsilverThanksPick) {
            p.primary = {0.95f, 0.75f, 0.20f, 1};
            p.limbs = {0.70f, 0.55f, 0.15f, 1};
        } else {
            p.primary = {0.10f, 0.10f, 0.12f, 1};
            p.limbs = scaled(p.limbs, 0.45f);
        }
        return p;
    }
    case Form::Third: return kThirdFormPalettes[static_cast<std::size_t>(pick - 24)];
    }
    return kLinePalettes[0];
}

// ---- the rig

enum Mat { kPrimary = 0, kLimbs = 1, kAccent = 2, kCore = 3 };

class RigBuilder {
public:
    explicit RigBuilder(CharacterModel& m) : m_(m) {}

    int pivot(const char* name, int parent, Vec3 at, fc::Quat turn = fc::Quat(1, 0, 0, 0)) {
        ModelPart p;
        p.name = name;
        p.parent = parent;
        p.position = at;
        p.rotation = turn;
        m_.parts.push_back(std::move(p));
        return static_cast<int>(m_.parts.size()) - 1;
    }
    int mesh(const char* name, int parent, Primitive shape, Vec3 at, Vec3 size, int material,
             Vec3 turnDegrees = Vec3(0)) {
        const int i = pivot(name, parent, at, fc::eulerDegrees(turnDegrees.x, turnDegrees.y, turnDegrees.z));
        m_.parts[static_cast<std::size_t>(i)].shape = shape;
        m_.parts[static_cast<std::size_t>(i)].scale = size;
        m_.parts[static_cast<std::size_t>(i)].material = material;
        return i;
    }
    ModelPart& part(int i) { return m_.parts[static_cast<std::size_t>(i)]; }

private:
    CharacterModel& m_;
};

struct Rig {
    int body, head, headMesh, armL, armR, legL, legR;
};

void buildLimb(RigBuilder& r, int pivot, bool arm, const char* meshName, const char* endName, float bulk) {
    if (arm) {
        r.mesh(meshName, pivot, Primitive::Capsule, {0, -0.65f, 0}, Vec3(0.3f * bulk, 1.3f, 0.3f * bulk), kLimbs);
        r.mesh(endName, pivot, Primitive::Sphere, {0, -1.35f, 0}, Vec3(0.4f * bulk), kAccent);
    } else {
        r.mesh(meshName, pivot, Primitive::Capsule, {0, -0.95f, 0}, Vec3(0.38f * bulk, 1.9f, 0.38f * bulk), kLimbs);
        r.mesh(endName, pivot, Primitive::Cube, {0, -1.95f, 0.15f}, Vec3(0.42f * bulk, 0.2f, 0.65f), kAccent);
    }
}

Rig buildRig(RigBuilder& r, float bulk) {
    Rig g{};
    const int model = r.pivot("Model", -1, {0, 0, 0}, fc::eulerDegrees(0, -90, 0));
    const int hips = r.pivot(kHipsPart, model, {0, kHipsHeight, 0});
    g.body = r.mesh(kBodyPart, hips, Primitive::Cube, {0, 0.5f, 0}, Vec3(1), kPrimary);
    g.head = r.pivot(kHeadPart, g.body, {0, 0.95f, 0});
    g.headMesh = r.mesh("HeadMesh", g.head, Primitive::Sphere, {0, 0, 0}, Vec3(0.8f), kPrimary);
    r.mesh("Visor", g.head, Primitive::Cube, {0, 0.05f, 0.34f}, Vec3(0.62f, 0.2f, 0.16f), kAccent);
    g.armL = r.pivot(kArmLPart, g.body, {-0.68f, 0.38f, 0});
    buildLimb(r, g.armL, true, "ArmLMesh", "FistL", bulk);
    g.armR = r.pivot(kArmRPart, g.body, {0.68f, 0.38f, 0});
    buildLimb(r, g.armR, true, "ArmRMesh", "FistR", bulk);
    g.legL = r.pivot(kLegLPart, g.body, {-0.28f, -0.5f, 0});
    buildLimb(r, g.legL, false, "LegLMesh", "FootL", bulk);
    g.legR = r.pivot(kLegRPart, g.body, {0.28f, -0.5f, 0});
    buildLimb(r, g.legR, false, "LegRMesh", "FootR", bulk);
    return g;
}

// ---- family features (k grows with the form: 1 on the base hero)

void addFamilyFeatures(RigBuilder& r, const Rig& g, int line, float k) {
    switch (line) {
    case 0:   // sparring drone: one short antenna
        r.mesh("Antenna", g.head, Primitive::Cylinder, {0, 0.5f, 0}, Vec3(0.06f, 0.3f, 0.06f), kAccent);
        break;
    case 1:   // fire: a tall crest of flames standing up from the head
        for (int i = 0; i < 3; ++i) {
            const float side = static_cast<float>(i - 1);
            r.mesh(i == 0 ? "FlameL" : (i == 1 ? "Flame" : "FlameR"), g.head, Primitive::Cone,
                   {0.2f * side, 0.5f, -0.05f}, Vec3(0.36f, (side == 0 ? 1.3f : 0.9f) * k, 0.36f), kAccent,
                   {-10, 0, -20 * side});
        }
        break;
    case 2:   // machine: a box head with a tall antenna, a broad chest plate
        r.mesh("ChestPlate", g.body, Primitive::Cube, {0, 0.22f, 0.08f}, Vec3(1.55f + 0.1f * k, 0.7f, 1.1f), kLimbs);
        r.part(g.headMesh).shape = Primitive::Cube;
        r.part(g.headMesh).scale = Vec3(0.9f, 0.8f, 0.84f);
        {   // a cylinder is two units tall: the antenna stands on the head's top
            const float half = 0.35f + 0.1f * k;
            r.mesh("Antenna", g.head, Primitive::Cylinder, {0.26f, 0.4f + half, 0}, Vec3(0.08f, half, 0.08f), kLimbs);
            r.mesh("AntennaTip", g.head, Primitive::Sphere, {0.26f, 0.4f + 2 * half, 0}, Vec3(0.22f), kAccent);
        }
        break;
    case 3:   // gunner: a big cannon on the right arm and a wide-brimmed helmet
        r.mesh("ArmCannon", g.armR, Primitive::Cylinder, {0, -1.3f, 0.25f}, Vec3(0.5f, 0.45f + 0.12f * k, 0.5f),
               kAccent, {-90, 0, 0});
        r.mesh("Brim", g.head, Primitive::Cylinder, {0, 0.18f, 0}, Vec3(1.5f + 0.15f * k, 0.07f, 1.5f + 0.15f * k),
               kLimbs);
        break;
    case 4:   // runner: two long ears swept back, a scarf streaming out behind
        for (float side : {-1.0f, 1.0f})
            r.mesh(side < 0 ? "EarL" : "EarR", g.head, Primitive::Cone, {0.2f * side, 0.3f, -0.2f},
                   Vec3(0.3f, 1.3f * k, 0.24f), kAccent, {-38, 0, -14 * side});
        r.mesh("Scarf", g.body, Primitive::Cube, {0.35f, 0.8f, -0.75f}, Vec3(0.28f, 0.1f, 1.6f * k), kAccent,
               {-15, 35, 0});
        break;
    case 5:   // jet: broad wings on the back and a fin on the helmet
        for (float side : {-1.0f, 1.0f})
            r.mesh(side < 0 ? "WingL" : "WingR", g.body, Primitive::Cube, {0.95f * side, 0.35f, -0.55f},
                   Vec3(1.5f * k, 0.6f, 0.08f), kLimbs, {0, 12 * side, 30 * side});
        r.mesh("Fin", g.head, Primitive::Cube, {0, 0.42f, -0.05f}, Vec3(0.1f, 0.45f * k, 0.7f), kAccent);
        break;
    case 6:   // hell: wide horns standing out of the head's sides, and a tail
        for (float side : {-1.0f, 1.0f})
            r.mesh(side < 0 ? "HornL" : "HornR", g.head, Primitive::Cone, {0.5f * side, 0.2f, 0.05f},
                   Vec3(0.32f, 0.95f * k, 0.32f), kAccent, {0, 0, -82 * side});
        r.mesh("Tail", g.body, Primitive::Cone, {0, -0.55f, -0.9f}, Vec3(0.25f, 1.3f * k, 0.25f), kLimbs, {-120, 0, 0});
        break;
    case 7:   // silver: a long cape and a round shield on the left arm
        r.mesh("Cape", g.body, Primitive::Cube, {0, -0.55f, -0.55f}, Vec3(1.7f + 0.2f * k, 2.5f + 0.2f * k, 0.06f),
               kAccent, {10, 0, 0});
        r.mesh("Buckler", g.armL, Primitive::Cylinder, {-0.25f, -0.95f, 0}, Vec3(0.95f * k, 0.08f, 0.95f * k), kLimbs,
               {0, 0, 90});
        break;
    case 8:   // fusion partner: two big bunches of hair
        for (float side : {-1.0f, 1.0f})
            r.mesh(side < 0 ? "BunL" : "BunR", g.head, Primitive::Sphere, {0.46f * side, 0.32f, -0.1f}, Vec3(0.46f),
                   kAccent);
        break;
    case 9:   // wizard: a tall hat and a long beard
        r.mesh("Hat", g.head, Primitive::Cone, {0, 0.62f, -0.05f}, Vec3(0.9f, 1.1f, 0.9f), kLimbs, {-10, 0, 0});
        r.mesh("Beard", g.head, Primitive::Cone, {0, -0.45f, 0.3f}, Vec3(0.5f, 0.7f, 0.3f), kAccent, {180, 0, 0});
        break;
    default: break;
    }
}

// Second forms carry shoulder pads, third forms spiked ones and a glowing core.
void addFormMarks(RigBuilder& r, const Rig& g, Form form) {
    if (form == Form::Second || form == Form::Third) {
        const float big = form == Form::Third ? 1.25f : 1.0f;
        for (float side : {-1.0f, 1.0f})
            r.mesh(side < 0 ? "PadL" : "PadR", g.body, Primitive::Sphere, {0.7f * side, 0.5f, 0},
                   Vec3(0.55f, 0.35f, 0.55f) * big, kLimbs);
    }
    if (form == Form::Third) {
        for (float side : {-1.0f, 1.0f})
            r.mesh(side < 0 ? "SpikeL" : "SpikeR", g.body, Primitive::Cone, {0.78f * side, 0.78f, 0},
                   Vec3(0.2f, 0.45f, 0.2f), kAccent, {0, 0, -30 * side});
        r.mesh("Core", g.body, Primitive::Sphere, {0, 0.1f, 0.5f}, Vec3(0.32f), kCore);
    }
}

CharacterModel buildModel(int pick) {
    CharacterModel m;
    const Form form = formOf(pick);
    const RosterEntry* e = Roster::entry(pick);
    const int line = form == Form::Base ? pick : (e ? e->line : 0);
    const Palette palette = paletteOf(pick, form, line);
    const Growth grow = growthOf(form);
    const std::string id = characterStats(pick).templateName;
    m.scale = form == Form::Base ? (pick == 0 ? 0.45f : (pick >= 8 ? 0.48f : 0.5f)) : grow.scale;
    m.materials = {{id + " primary", palette.primary, 0},
                   {id + " limbs", palette.limbs, 0},
                   {id + " accent", palette.accent, grow.glow},
                   {id + " core", palette.accent, 1.0f}};
    m.backdrop =
        Vec4(glm::mix(Vec3(kLinePalettes[static_cast<std::size_t>(line)].primary), Vec3(0.1f, 0.1f, 0.16f), 0.45f), 1);

    RigBuilder r(m);
    const Rig g = buildRig(r, grow.bulk);
    addFamilyFeatures(r, g, line, grow.feature);
    addFormMarks(r, g, form);
    return m;
}

}   // namespace

int CharacterModel::find(const std::string& name) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return static_cast<int>(i);
    return -1;
}

const CharacterModel& characterModel(int pick) {
    static const std::array<std::unique_ptr<CharacterModel>, kCharacterCount> models = [] {
        std::array<std::unique_ptr<CharacterModel>, kCharacterCount> all;
        for (int p = 0; p < kCharacterCount; ++p)
            all[static_cast<std::size_t>(p)] = std::make_unique<CharacterModel>(buildModel(p));
        return all;
    }();
    if (pick < 0 || pick >= kCharacterCount) pick = 0;
    return *models[static_cast<std::size_t>(pick)];
}

}   // namespace content
