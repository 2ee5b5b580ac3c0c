// Character templates, one per pick (0..34), registered once per program.
//
// Every character is the same rig of primitives, so every clip fits every character:
//
//   <template>            PlayerStat, PlayerScript, Animator, the special-move component
//     Model               turned so the rig's front (+z) is the template's -x: the enemy
//                         spawner keeps its rotation and the hero's spawner turns half round,
//                         so the two face each other across the stage
//       Hips              bone tracker; the clips move and turn it
//         Body            torso (the mesh object the battle shows and hides)
//           Head          with a visor, a crest on fused forms
//           ArmL, ArmR    shoulder pivots: upper arm mesh and fist
//           LegL, LegR    hip pivots: leg mesh and foot
//           PadL, PadR    shoulder pads on second and third forms
//           Core          a glowing chest core on third forms
//
// Colours come per line (each base hero's line has its palette); a first form brightens its
// line's colours and grows a crest, a second form goes dark (or gold) with glowing accents and
// pads, a third form has a palette of its own, a core and is the tallest of all.
#include <array>
#include <string>

#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "collection/CardPushScript.h"
#include "collection/IconPushScript.h"
#include "content/BattleLayout.h"
#include "content/CharacterStats.h"
#include "content/FighterAnimation.h"
#include "content/FighterController.h"
#include "content/HandSpawners.h"
#include "content/SceneParts.h"
#include "platform/Animator.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "selection/Roster.h"
#include "staging/BoneTrackerScript.h"

namespace content {

namespace {

using fc::Vec3;
using fc::Vec4;

struct Palette {
    Vec4 primary;   // torso and head
    Vec4 limbs;
    Vec4 accent;    // fists, feet, visor, crest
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

enum class Form { Base, First, Second, Third };

Form formOf(int pick) {
    if (pick >= 24) return Form::Third;
    if (pick >= 17) return Form::Second;
    if (pick >= 10) return Form::First;
    return Form::Base;
}

Vec4 scaled(Vec4 c, float f) { return Vec4(glm::min(Vec3(c) * f, Vec3(1)), c.a); }

struct Look {
    Palette palette;
    Form form = Form::Base;
    float scale = 0.5f;   // of the whole template: about two units tall at 0.5
};

Look lookOf(int pick) {
    Look l;
    l.form = formOf(pick);
    const RosterEntry* e = Roster::entry(pick);
    const int line = e ? e->line : 0;
    switch (l.form) {
    case Form::Base:
        l.palette = kLinePalettes[static_cast<std::size_t>(pick)];
        l.scale = pick == 0 ? 0.45f : (pick >= 8 ? 0.48f : 0.5f);
        break;
    case Form::First:
        l.palette = kLinePalettes[static_cast<std::size_t>(line)];
        l.palette.primary = scaled(l.palette.primary, 1.25f);
        l.palette.limbs = scaled(l.palette.limbs, 1.2f);
        l.scale = 0.52f;
        break;
    case Form::Second:
        l.palette = kLinePalettes[static_cast<std::size_t>(line)];
        if (pick == kGoldsilverThanksPick) {
            l.palette.primary = {0.95f, 0.75f, 0.20f, 1};
            l.palette.limbs = {0.70f, 0.55f, 0.15f, 1};
        } else {
            l.palette.primary = {0.10f, 0.10f, 0.12f, 1};
            l.palette.limbs = scaled(l.palette.limbs, 0.45f);
        }
        l.scale = 0.54f;
        break;
    case Form::Third:
        l.palette = kThirdFormPalettes[static_cast<std::size_t>(pick - 24)];
        l.scale = 0.57f;
        break;
    }
    return l;
}

// ---- rig builders

fc::GameObject& node(fc::World& w, const char* name, fc::GameObject& parent, Vec3 at) {
    fc::GameObject& o = w.createObject(name, &parent);
    o.transform().localPosition = at;
    return o;
}

fc::MeshRenderer& mesh(fc::World& w, const char* name, fc::GameObject& parent, fc::Primitive shape, Vec3 at,
                       Vec3 size, const fc::MaterialRef& material) {
    fc::GameObject& o = node(w, name, parent, at);
    o.transform().localScale = size;
    auto& r = o.addComponent<fc::MeshRenderer>();
    r.shape = shape;
    r.material = material;
    return r;
}

fc::MaterialRef material(const std::string& name, Vec4 colour, float glow = 0) {
    auto m = fc::makeMaterial(name, colour);
    m->emission = Vec4(Vec3(colour) * glow, 1);
    return m;
}

void buildLimb(fc::World& w, fc::GameObject& pivot, bool arm, const char* meshName, const char* endName,
               const fc::MaterialRef& limbs, const fc::MaterialRef& accent, float bulk) {
    if (arm) {
        mesh(w, meshName, pivot, fc::Primitive::Capsule, {0, -0.65f, 0}, Vec3(0.3f * bulk, 1.3f, 0.3f * bulk), limbs);
        mesh(w, endName, pivot, fc::Primitive::Sphere, {0, -1.35f, 0}, Vec3(0.4f * bulk), accent);
    } else {
        mesh(w, meshName, pivot, fc::Primitive::Capsule, {0, -0.95f, 0}, Vec3(0.38f * bulk, 1.9f, 0.38f * bulk), limbs);
        mesh(w, endName, pivot, fc::Primitive::Cube, {0, -1.95f, 0.15f}, Vec3(0.42f * bulk, 0.2f, 0.65f), accent);
    }
}

// The character's card and icon pictures; they publish themselves by the role the character
// plays, for the screens that show them.
void addPictures(fc::World& w, fc::GameObject& root, const std::string& name) {
    fc::GameObject& card = w.createObject("CardPicture", &root);
    card.addComponent<fc::Image>().picture = "card:" + name;
    card.addComponent<CardPushScript>();
    fc::GameObject& icon = w.createObject("IconPicture", &root);
    icon.addComponent<fc::Image>().picture = "portrait:" + name;
    icon.addComponent<IconPushScript>();
}

fc::GameObject& buildCharacter(fc::World& w, fc::GameObject* parent, int pick) {
    const CharacterStatRow& s = characterStats(pick);
    const Look look = lookOf(pick);
    const std::string id = s.templateName;
    const float glow = look.form == Form::Base ? 0.0f : (look.form == Form::First ? 0.25f : 0.6f);
    const float bulk = look.form == Form::Third ? 1.25f : (look.form == Form::Second ? 1.12f : 1.0f);
    const auto primary = material(id + " primary", look.palette.primary);
    const auto limbs = material(id + " limbs", look.palette.limbs);
    const auto accent = material(id + " accent", look.palette.accent, glow);

    fc::GameObject& root = w.createObject(id, parent);
    root.transform().localScale = Vec3(look.scale);

    fc::GameObject& model = node(w, "Model", root, {0, 0, 0});
    model.transform().localRotation = fc::eulerDegrees(0, -90, 0);

    fc::GameObject& hips = node(w, kHipsPart, model, {0, kHipsHeight, 0});
    auto& tracker = hips.addComponent<BoneTrackerScript>();
    tracker.thePos = kPartnerLookPoint;
    tracker.posTransform = &hips;

    // The torso carries the renderer the battle hides; everything else hangs from it.
    fc::GameObject& body = node(w, kBodyPart, hips, {0, 0.5f, 0});
    auto& torso = body.addComponent<fc::MeshRenderer>();
    torso.shape = fc::Primitive::Cube;
    torso.material = primary;
    body.transform().localScale = Vec3(1);

    fc::GameObject& head = node(w, kHeadPart, body, {0, 0.95f, 0});
    mesh(w, "HeadMesh", head, fc::Primitive::Sphere, {0, 0, 0}, Vec3(0.8f), primary);
    mesh(w, "Visor", head, fc::Primitive::Cube, {0, 0.05f, 0.34f}, Vec3(0.62f, 0.2f, 0.16f), accent);
    if (look.form != Form::Base)
        mesh(w, "Crest", head, fc::Primitive::Cone, {0, 0.5f, -0.05f}, Vec3(0.25f, 0.45f, 0.25f), accent);

    fc::GameObject& armL = node(w, kArmLPart, body, {-0.68f, 0.38f, 0});
    buildLimb(w, armL, true, "ArmLMesh", "FistL", limbs, accent, bulk);
    fc::GameObject& armR = node(w, kArmRPart, body, {0.68f, 0.38f, 0});
    buildLimb(w, armR, true, "ArmRMesh", "FistR", limbs, accent, bulk);
    fc::GameObject& legL = node(w, kLegLPart, body, {-0.28f, -0.5f, 0});
    buildLimb(w, legL, false, "LegLMesh", "FootL", limbs, accent, bulk);
    fc::GameObject& legR = node(w, kLegRPart, body, {0.28f, -0.5f, 0});
    buildLimb(w, legR, false, "LegRMesh", "FootR", limbs, accent, bulk);

    if (look.form == Form::Second || look.form == Form::Third) {
        mesh(w, "PadL", body, fc::Primitive::Sphere, {-0.7f, 0.5f, 0}, Vec3(0.55f, 0.35f, 0.55f), limbs);
        mesh(w, "PadR", body, fc::Primitive::Sphere, {0.7f, 0.5f, 0}, Vec3(0.55f, 0.35f, 0.55f), limbs);
    }
    if (look.form == Form::Third)
        mesh(w, "Core", body, fc::Primitive::Sphere, {0, 0.1f, 0.5f}, Vec3(0.32f), material(id + " core", look.palette.accent, 1.0f));

    auto& stat = root.addComponent<PlayerStat>();
    stat.Health = s.Health;
    stat.punch = s.punch;
    stat.kick = s.kick;
    stat.energy = s.energy;
    stat.Special = s.Special;
    stat.Speed = s.Speed;
    stat.Type = s.Type;
    stat.LevelofChar = s.LevelofChar;
    stat.Name = s.displayName;
    stat.canMeetWizard = s.canMeetWizard;

    auto& fighter = root.addComponent<PlayerScript>();
    fighter.meshObject = &body;
    fighter.Rend = &torso;

    auto& animator = root.addComponent<fc::Animator>();
    animator.controller = fighterController(pick);

    addSpecialComponent(root, pick);
    addHandSpawners(root, pick);
    addPictures(w, root, s.displayName);
    return root;
}

}  // namespace

void registerCharacterTemplates() {
    for (int pick = 0; pick < kCharacterCount; ++pick)
        fc::Templates::add(characterStats(pick).templateName,
                           [pick](fc::World& w, fc::GameObject* parent) -> fc::GameObject& { return buildCharacter(w, parent, pick); });
}

}  // namespace content
