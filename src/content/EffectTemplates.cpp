// Effect templates: auras, beams' impacts, hit flashes. Registered once per program; each is a
// small builder that makes the effect's object tree. Add new effects to kEffects.
//
//   SpecialAura      the glow a special move spawns on its fighter (AuraScript)
//   HitSpark         orange-yellow sparks and a flash where a good hit lands (hit relays)
//   BlockFlash       a blue shield flash where a hit is blocked (hit relays)
//   ImpactSparks     a short white-yellow spray where a projectile or a special's spark lands
//   SpecialHitBurst  a big burst and shock ring where a special hits the enemy, with a short
//                    slow-motion moment (TimeSlowScript)
//   SpecialHitFlash  the same burst on the player's side, without the slow motion (the enemy's
//                    special already paces its own time)
//   EnergyBall       a glowing yellow ball with a trail, thrown from a fighter's fist by its energy
//                    attacks; flies once a spawner has fired (ProjectileScript)
//   EnergyOrb        a cyan orb held in the hand a moment before it glides at the enemy; its
//                    glow shows a moment after it appears (ProjectileWaitForTurn)
//   SpecialShot      a big orange shot of a special move, hitting with a shake (ProjectilScript)
//   DummyArrival     a puff of pale sparks where a dummy drops onto the selection stage
//   FusionBurst      the white-gold burst in which a fused pair vanishes
//   HealGlow         green sparks rising over a revived main hero (the head spawner's effect)
//   PlusSign         "+TIME" rising from the countdown when a combo hit adds time
//                    (PlusSignTransform; a screen widget, not a 3D effect)
// The hit effects remove themselves (AutoDestruct) once they have played; the projectiles remove
// themselves on arrival.
#include <functional>
#include <string>
#include <vector>

#include "battle/TimeSlowScript.h"
#include "content/BattleLayout.h"
#include "content/SceneParts.h"
#include "effects/AuraScript.h"
#include "effects/ProjectilScript.h"
#include "effects/ProjectileScript.h"
#include "effects/ProjectileWaitForTurn.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "selection/PlusSignTransform.h"
#include "ui/AutoDestruct.h"

namespace content {

namespace {

using Builder = std::function<fc::GameObject&(fc::World&, fc::GameObject*)>;

fc::GameObject& buildSpecialAura(fc::World& w, fc::GameObject* parent) {
    auto& aura = w.createObject("SpecialAura", parent);
    aura.addComponent<AuraScript>();
    auto& glow = aura.addComponent<fc::ParticleEffect>();
    glow.color = fc::Vec4(1.0f, 0.85f, 0.25f, 0.9f);
    glow.rate = 60;
    glow.lifetime = 0.5f;
    glow.size = 0.35f;
    glow.spread = 1.6f;
    auto& shell = w.createObject("SpecialAuraShell", &aura);
    shell.transform().localPosition = fc::Vec3(0, 1, 0);
    shell.transform().localScale = fc::Vec3(1.6f, 2.4f, 1.6f);
    auto& mesh = shell.addComponent<fc::MeshRenderer>();
    mesh.shape = fc::Primitive::Sphere;
    mesh.material = fc::makeMaterial("SpecialAura", fc::Vec4(1.0f, 0.9f, 0.35f, 0.25f));
    mesh.material->emission = fc::Vec4(1.0f, 0.8f, 0.2f, 1);
    return aura;
}

// One burst of a hit effect: particles thrown out once, a flash shape that shows it landed, and
// the removal once the particles have died.
struct Burst {
    const char* name;
    fc::Vec4 sparks;   // particle colour
    fc::Vec4 flash;    // flash colour (alpha: how solid)
    fc::Primitive shape;
    fc::Vec3 flashScale;
    float rate;       // particles per second over one lifetime
    float lifetime;   // seconds
    float size;
    float spread;
    float removeAfter;   // seconds until the effect removes itself
};

fc::GameObject& buildBurst(fc::World& w, fc::GameObject* parent, const Burst& b) {
    auto& root = w.createObject(b.name, parent);
    auto& sparks = root.addComponent<fc::ParticleEffect>();
    sparks.color = b.sparks;
    sparks.rate = b.rate;
    sparks.lifetime = b.lifetime;
    sparks.size = b.size;
    sparks.spread = b.spread;
    sparks.loop = false;
    auto& flash = w.createObject(std::string(b.name) + "Flash", &root);
    flash.transform().localScale = b.flashScale;
    auto& mesh = flash.addComponent<fc::MeshRenderer>();
    mesh.shape = b.shape;
    mesh.material = fc::makeMaterial(b.name, b.flash);
    mesh.material->emission = fc::Vec4(b.flash.x, b.flash.y, b.flash.z, 1);
    root.addComponent<AutoDestruct>().timer = b.removeAfter;
    return root;
}

fc::GameObject& buildHitSpark(fc::World& w, fc::GameObject* parent) {
    return buildBurst(w, parent,
                      {"HitSpark", fc::Vec4(1.0f, 0.6f, 0.1f, 1), fc::Vec4(1.0f, 0.85f, 0.2f, 0.7f),
                       fc::Primitive::Sphere, fc::Vec3(0.45f), 80, 0.35f, 0.12f, 3.5f, 0.4f});
}

fc::GameObject& buildBlockFlash(fc::World& w, fc::GameObject* parent) {
    // a flat disc facing the attacker, like a raised guard
    return buildBurst(w, parent,
                      {"BlockFlash", fc::Vec4(0.35f, 0.65f, 1.0f, 1), fc::Vec4(0.25f, 0.55f, 1.0f, 0.55f),
                       fc::Primitive::Cylinder, fc::Vec3(0.9f, 0.05f, 0.9f), 40, 0.3f, 0.1f, 1.5f, 0.35f});
}

fc::GameObject& buildImpactSparks(fc::World& w, fc::GameObject* parent) {
    return buildBurst(w, parent,
                      {"ImpactSparks", fc::Vec4(1.0f, 0.95f, 0.6f, 1), fc::Vec4(1.0f, 1.0f, 0.8f, 0.6f),
                       fc::Primitive::Sphere, fc::Vec3(0.25f), 120, 0.25f, 0.08f, 5.0f, 0.3f});
}

fc::GameObject& specialBurst(fc::World& w, fc::GameObject* parent, const char* name) {
    auto& root = buildBurst(w, parent,
                            {name, fc::Vec4(1.0f, 0.45f, 0.05f, 1), fc::Vec4(1.0f, 0.75f, 0.15f, 0.8f),
                             fc::Primitive::Sphere, fc::Vec3(1.3f), 200, 0.6f, 0.3f, 6.0f, 0.8f});
    // the shock ring around the burst
    auto& ring = w.createObject(std::string(name) + "Ring", &root);
    ring.transform().localScale = fc::Vec3(2.4f, 0.04f, 2.4f);
    auto& mesh = ring.addComponent<fc::MeshRenderer>();
    mesh.shape = fc::Primitive::Cylinder;
    mesh.material = fc::makeMaterial(std::string(name) + "Ring", fc::Vec4(1.0f, 0.95f, 0.7f, 0.5f));
    mesh.material->emission = fc::Vec4(1.0f, 0.9f, 0.6f, 1);
    return root;
}

fc::GameObject& buildSpecialHitBurst(fc::World& w, fc::GameObject* parent) {
    auto& root = specialBurst(w, parent, "SpecialHitBurst");
    root.addComponent<TimeSlowScript>();
    return root;
}

fc::GameObject& buildSpecialHitFlash(fc::World& w, fc::GameObject* parent) {
    return specialBurst(w, parent, "SpecialHitFlash");
}

// The look of a projectile: a glowing core and a trail of particles left behind as it flies.
struct ShotLook {
    const char* name;
    fc::Vec4 core;    // core colour (alpha: how solid)
    fc::Vec4 trail;   // particle colour
    float coreSize;   // world units
    float trailSize;
};

fc::GameObject& shotBody(fc::World& w, fc::GameObject& parent, const ShotLook& look) {
    auto& trail = parent.addComponent<fc::ParticleEffect>();
    trail.color = look.trail;
    trail.rate = 70;
    trail.lifetime = 0.3f;
    trail.size = look.trailSize;
    trail.spread = 0.4f;
    auto& core = w.createObject(std::string(look.name) + "Core", &parent);
    core.transform().localScale = fc::Vec3(look.coreSize);
    auto& mesh = core.addComponent<fc::MeshRenderer>();
    mesh.shape = fc::Primitive::Sphere;
    mesh.material = fc::makeMaterial(look.name, look.core);
    mesh.material->emission = fc::Vec4(look.core.x, look.core.y, look.core.z, 1);
    return core;
}

fc::GameObject& buildEnergyBall(fc::World& w, fc::GameObject* parent) {
    auto& root = w.createObject("EnergyBall", parent);
    root.addComponent<ProjectileScript>().depthAxis = kStageDepthAxis;
    shotBody(w, root,
             {"EnergyBall", fc::Vec4(1.0f, 0.95f, 0.35f, 0.9f), fc::Vec4(1.0f, 0.75f, 0.15f, 1), 0.35f, 0.14f});
    return root;
}

fc::GameObject& buildEnergyOrb(fc::World& w, fc::GameObject* parent) {
    auto& root = w.createObject("EnergyOrb", parent);
    auto& orb = root.addComponent<ProjectileWaitForTurn>();
    orb.depthAxis = kStageDepthAxis;
    auto& viewer = w.createObject("EnergyOrbViewer", &root);
    shotBody(w, viewer, {"EnergyOrb", fc::Vec4(0.4f, 0.95f, 1.0f, 0.9f), fc::Vec4(0.3f, 0.8f, 1.0f, 1), 0.4f, 0.15f});
    viewer.setActive(false);
    orb.Viewer = &viewer;
    return root;
}

fc::GameObject& buildSpecialShot(fc::World& w, fc::GameObject* parent) {
    auto& root = w.createObject("SpecialShot", parent);
    root.addComponent<ProjectilScript>().depthAxis = kStageDepthAxis;
    shotBody(w, root, {"SpecialShot", fc::Vec4(1.0f, 0.55f, 0.1f, 0.9f), fc::Vec4(1.0f, 0.35f, 0.05f, 1), 0.7f, 0.25f});
    return root;
}

fc::GameObject& buildDummyArrival(fc::World& w, fc::GameObject* parent) {
    return buildBurst(w, parent,
                      {"DummyArrival", fc::Vec4(0.75f, 0.9f, 1.0f, 1), fc::Vec4(0.6f, 0.85f, 1.0f, 0.35f),
                       fc::Primitive::Cylinder, fc::Vec3(1.6f, 0.03f, 1.6f), 90, 0.7f, 0.12f, 2.0f, 1.2f});
}

fc::GameObject& buildFusionBurst(fc::World& w, fc::GameObject* parent) {
    auto& root = specialBurst(w, parent, "FusionBurst");
    root.getComponent<fc::ParticleEffect>()->color = fc::Vec4(1.0f, 0.95f, 0.75f, 1);
    root.getComponent<AutoDestruct>()->timer = 2.0f;
    return root;
}

fc::GameObject& buildHealGlow(fc::World& w, fc::GameObject* parent) {
    auto& root = buildBurst(w, parent,
                            {"HealGlow", fc::Vec4(0.35f, 1.0f, 0.45f, 1), fc::Vec4(0.3f, 1.0f, 0.4f, 0.3f),
                             fc::Primitive::Sphere, fc::Vec3(0.6f), 70, 0.9f, 0.14f, 1.2f, 3.5f});
    root.getComponent<fc::ParticleEffect>()->loop = true;
    return root;
}

// The sign's text rises 60 pixels from where it appears to its target, then the sign goes.
fc::GameObject& buildPlusSign(fc::World& w, fc::GameObject* parent) {
    auto& root = w.createObject("PlusSign", parent);
    auto& text = w.createObject("PlusSignText", &root);
    auto& label = text.addComponent<fc::TextLabel>();
    label.text = "+TIME";
    label.fontSize = 26;
    label.size = fc::Vec2(120, 36);
    auto& target = w.createObject("PlusSignTarget", &root);
    target.transform().localPosition = fc::Vec3(0, 60, 0);
    auto& sign = root.addComponent<PlusSignTransform>();
    sign.firstPosition = &text;
    sign.destinationPos = &target;
    return root;
}

struct EffectEntry {
    const char* name;
    Builder build;
};

const std::vector<EffectEntry>& effects() {
    static const std::vector<EffectEntry> kEffects{
        {"SpecialAura", buildSpecialAura},
        {"HitSpark", buildHitSpark},
        {"BlockFlash", buildBlockFlash},
        {"ImpactSparks", buildImpactSparks},
        {"SpecialHitBurst", buildSpecialHitBurst},
        {"SpecialHitFlash", buildSpecialHitFlash},
        {"EnergyBall", buildEnergyBall},
        {"EnergyOrb", buildEnergyOrb},
        {"SpecialShot", buildSpecialShot},
        {"DummyArrival", buildDummyArrival},
        {"FusionBurst", buildFusionBurst},
        {"HealGlow", buildHealGlow},
        {"PlusSign", buildPlusSign},
    };
    return kEffects;
}

}   // namespace

void registerEffectTemplates() {
    for (const EffectEntry& e : effects()) fc::Templates::add(e.name, e.build);
    registerSpecialEffectTemplates();
}

}   // namespace content
