// Keyed moments of the special-move clips and the special-move component of each character.
//
// Every character carries the plain special move for now. Its "Special" clip is one of three
// styles — a beam, a close strike, an aura burst — and the cues of each are listed below as
// fractions of the clip, in the order the move needs: the aura and the beam are switched on
// before they are switched off, the hit lands before the hand-back, and the hand-back comes last,
// a good way after the hit so the health bars have applied the damage when it reads the health.
#include "content/SpecialMoments.h"

#include <algorithm>

#include "content/FighterAnimation.h"
#include "platform/Log.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "specials/SpecialScript.h"

namespace content {

namespace {

const std::vector<SpecialCue> kBeamCues{
    {0.05f, "AuraOn"},  {0.20f, "Swissh"},     {0.35f, "BeamOn"},  {0.50f, "SpecialHit"},
    {0.55f, "HitSound"}, {0.70f, "BeamOff"},   {0.80f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
const std::vector<SpecialCue> kStrikeCues{
    {0.05f, "AuraOn"},   {0.25f, "Swissh"},  {0.45f, "HitSound"}, {0.50f, "SpecialHit"},
    {0.75f, "AuraOff"},  {0.95f, "SpecialEnd"},
};
const std::vector<SpecialCue> kBurstCues{
    {0.10f, "AuraOn"}, {0.40f, "HitSound"}, {0.45f, "SpecialHit"}, {0.65f, "AuraOff"}, {0.95f, "SpecialEnd"},
};

// the beam the beam-style characters fire from the chest, along their facing
void addBeam(fc::GameObject& character, SpecialScript& special) {
    fc::World& w = character.world();
    auto& beam = w.createObject("SpeciumBeam", &character);
    beam.transform().localPosition = fc::Vec3(0, 1.2f, 3.5f);
    beam.transform().localRotation = fc::eulerDegrees(90, 0, 0);
    beam.transform().localScale = fc::Vec3(0.35f, 3.0f, 0.35f);
    auto& mesh = beam.addComponent<fc::MeshRenderer>();
    mesh.shape = fc::Primitive::Cylinder;
    mesh.material = fc::makeMaterial("SpeciumBeam", fc::Vec4(0.55f, 0.85f, 1.0f, 0.85f));
    mesh.material->emission = fc::Vec4(0.4f, 0.7f, 1.0f, 1);
    beam.setActive(false);
    special.SpeciumBeam = &beam;
}

}  // namespace

SpecialStyle specialStyle(int pick) {
    switch ((pick < 0 ? -pick : pick) % 3) {
    case 0: return SpecialStyle::Beam;
    case 1: return SpecialStyle::Strike;
    default: return SpecialStyle::Burst;
    }
}

const std::vector<SpecialCue>& specialCues(SpecialStyle style) {
    switch (style) {
    case SpecialStyle::Beam: return kBeamCues;
    case SpecialStyle::Strike: return kStrikeCues;
    default: return kBurstCues;
    }
}

void addSpecialMoments(fc::AnimatorController& controller, int pick) {
    if (!controller.hasState("Special")) {
        // the move is paced by this clip alone; without it the battle would wait for ever
        fc::Clip clip;
        clip.length = kShortestSpecialClip;
        controller.states.emplace_back("Special", clip);
    }
    for (auto& [name, clip] : controller.states) {
        if (name != "Special") continue;
        clip.loop = false;   // a looping special would hand back again on every pass
        clip.length = std::max(clip.length, kShortestSpecialClip);
        for (const SpecialCue& cue : specialCues(specialStyle(pick)))
            clip.moments.push_back(fc::KeyedMoment{cue.at * clip.length, cue.operation});
        std::stable_sort(clip.moments.begin(), clip.moments.end(),
                         [](const fc::KeyedMoment& a, const fc::KeyedMoment& b) { return a.time < b.time; });
    }
}

void addSpecialComponent(fc::GameObject& animatedObject, int pick) {
    auto& special = animatedObject.addComponent<SpecialScript>();
    special.Aura = fc::Templates::find("SpecialAura");
    if (!special.Aura) fc::contentFault("the effect template \"SpecialAura\" is not registered");
    if (specialStyle(pick) == SpecialStyle::Beam) addBeam(animatedObject, special);
}

}  // namespace content
