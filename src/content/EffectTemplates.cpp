// Effect templates: auras, beams' impacts, hit flashes. Registered once per program; each is a
// small builder that makes the effect's object tree. Add new effects to kEffects.
//
//   SpecialAura   the glow a special move spawns on its fighter (AuraScript)
#include <functional>
#include <string>
#include <vector>

#include "content/SceneParts.h"
#include "effects/AuraScript.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/World.h"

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

struct EffectEntry {
    const char* name;
    Builder build;
};

const std::vector<EffectEntry>& effects() {
    static const std::vector<EffectEntry> kEffects{
        {"SpecialAura", buildSpecialAura},
    };
    return kEffects;
}

}  // namespace

void registerEffectTemplates() {
    for (const EffectEntry& e : effects()) fc::Templates::add(e.name, e.build);
}

}  // namespace content
