// Keyed moments of the special-move clips, and which member each character carries.
//
// Each member's cues are listed as fractions of the clip in the order the move needs: whatever
// is switched on is switched off after it, the projectiles and beams are let go early enough to
// arrive about when the hit lands, the hit lands before the hand-back, and the hand-back comes
// last, a good way after the hit, so that the health bars have applied the damage when it reads
// the health. A clip is at least kShortestSpecialClip long (about 4.5 s as authored), so 0.05 of
// it is several frames.
//
// Who carries what, by line: the fire line the FireJack specials, the machines the bazooka, the
// ray and, at the top, the twin swords and the insect, the gunners the gunman specials, the
// runners the planes (and the revealing special), the jets the iron special, the hell line the
// smashes, the silver line the spheres (Beliant with two extra auras), OrbWarrior the orb,
// UltraNinja the ground special; the partner-only heroes assist beside the plain special, and
// the sparring drone keeps the plain one.
#include "content/SpecialMoments.h"

#include <algorithm>
#include <array>

#include "content/FighterAnimation.h"
#include "platform/Animator.h"

namespace content {

namespace {

using M = SpecialMember;

// clang-format off
const std::array<M, 35> kMemberOfPick{
    M::Plain,                                                       // 0 sparring drone
    M::FJ,     M::Gore,   M::GunDart, M::Parker, M::Iron,  M::Hell, M::Thanks,   // 1..7 base heroes
    M::Plain,  M::Plain,                                            // 8, 9 partner-only (with the assist)
    M::FJ,     M::N3,     M::GunDart, M::Parker, M::Iron,  M::Hell, M::Thanks,   // 10..16 first forms
    M::XJ,     M::Gore,   M::GunDart, M::Parker, M::Iron,  M::Hell, M::Thanks,   // 17..23 second forms
    M::Prime,  M::CG,     M::FJ,      M::Iron,   M::Zedd,  M::Parker,            // 24..29
    M::Thanks, M::N3,     M::InsectBot, M::Orb,  M::Ginga,                       // 30..34
};

constexpr int kBeliantPick = 30;

using Cues = std::vector<SpecialCue>;

const Cues kPlainCues{
    {0.05f, "AuraOn"},  {0.20f, "Swissh"},  {0.35f, "BeamOn"},  {0.50f, "SpecialHit"},
    {0.55f, "HitSound"}, {0.70f, "BeamOff"}, {0.80f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
// the assist and the plain special each spawn an aura at AuraOn; each switch-off removes one
const Cues kAssistCues{
    {0.05f, "AuraOn"},  {0.20f, "Swissh"},  {0.35f, "BeamOn"},  {0.50f, "SpecialHit"},
    {0.55f, "HitSound"}, {0.70f, "BeamOff"}, {0.78f, "AuraOff"}, {0.86f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
const Cues kGoreCues{
    {0.04f, "AuraOn"},  {0.08f, "RandomRoar"}, {0.12f, "SpawnWeapon"}, {0.18f, "Roar"},  {0.25f, "Shoot"},
    {0.30f, "Swissh"},  {0.40f, "BeamOn"},     {0.55f, "SpecialHit"},  {0.57f, "HitSound"},
    {0.65f, "BeamOff"}, {0.70f, "DestroyWeapon"}, {0.80f, "AuraOff"},  {0.95f, "SpecialEnd"},
};
const Cues kHellCues{
    {0.04f, "AuraOn"},   {0.12f, "BeamOn"},   {0.20f, "LeftPro2"}, {0.28f, "RightPro2"}, {0.30f, "HardHit"},
    {0.42f, "RightPro3"}, {0.45f, "HitSound"}, {0.50f, "SpecialHit"}, {0.60f, "BeamOff"}, {0.75f, "AuraOff"},
    {0.95f, "SpecialEnd"},
};
const Cues kParkerCues{
    {0.04f, "AuraOn"},   {0.08f, "Laugh"},    {0.12f, "Question"}, {0.18f, "FlyBySound"}, {0.22f, "LeftPro2"},
    {0.28f, "LeftPro3"}, {0.34f, "LeftPro4"}, {0.45f, "RightPro2"}, {0.50f, "HitFX"},    {0.52f, "SpecialHit"},
    {0.55f, "HitSound"}, {0.70f, "DestroyPlanesNow"}, {0.80f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
const Cues kThanksCues{
    {0.04f, "AuraOn"},  {0.10f, "Aura2On"},   {0.15f, "FlyBySound"}, {0.20f, "BeamOn"},  {0.30f, "Swissh"},
    {0.45f, "BeamOff"}, {0.55f, "Explode"},   {0.58f, "SpecialHit"}, {0.60f, "HitSound"}, {0.75f, "Aura2Off"},
    {0.80f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
const Cues kBeliantExtraCues{
    {0.12f, "SpawnAura"}, {0.18f, "SpawnAura2"}, {0.82f, "DestroyAura"}, {0.86f, "DestroyAura2"},
};
const Cues kN3Cues{
    {0.04f, "AuraOn"},   {0.10f, "Aura2On"},  {0.15f, "FlyBySound"}, {0.25f, "N3BeamOn"}, {0.35f, "N3RayOn"},
    {0.38f, "Swissh"},   {0.48f, "Explode"},  {0.50f, "SpecialHit"}, {0.52f, "HitSound"}, {0.60f, "N3RayOff"},
    {0.65f, "N3BeamOff"}, {0.75f, "Aura2Off"}, {0.80f, "AuraOff"},   {0.95f, "SpecialEnd"},
};
const Cues kGingaCues{
    {0.04f, "AuraOn"},   {0.08f, "Aura2On"},  {0.15f, "BeamOn"},     {0.25f, "GroundSmash"}, {0.30f, "ShowImpact"},
    {0.35f, "SpawnFlames"}, {0.40f, "N3RayOn"}, {0.45f, "Explode"},  {0.50f, "SpecialHit"},  {0.52f, "HitSound"},
    {0.58f, "BeamOff"},  {0.70f, "DestroyFlames"}, {0.72f, "N3RayOff"}, {0.78f, "Aura2Off"}, {0.82f, "AuraOff"},
    {0.95f, "SpecialEnd"},
};
const Cues kOrbCues{
    {0.04f, "AuraOn"},  {0.08f, "Aura2On"},   {0.15f, "FireOn"},     {0.20f, "N3RayOn"},  {0.28f, "BeamOn"},
    {0.35f, "ImpactOn"}, {0.40f, "FootProjectile"}, {0.45f, "SparksOn"}, {0.50f, "SpecialHit"}, {0.52f, "HitSound"},
    {0.60f, "BeamOff"}, {0.62f, "N3RayOff"},  {0.75f, "Aura2Off"},   {0.80f, "AuraOff"},  {0.95f, "SpecialEnd"},
};
const Cues kInsectCues{
    {0.04f, "AuraOn"},   {0.08f, "Aura2On"},  {0.15f, "SpawnGun"},  {0.20f, "Swissh2"},   {0.28f, "SpawnSword"},
    {0.32f, "N3BeamOn"}, {0.36f, "N3RayOn"},  {0.40f, "SpawnDragon"}, {0.45f, "Sparks"},  {0.50f, "SpecialHit"},
    {0.52f, "HitSound"}, {0.60f, "N3RayOff"}, {0.65f, "N3BeamOff"}, {0.75f, "Aura2Off"},  {0.80f, "AuraOff"},
    {0.95f, "SpecialEnd"},
};
const Cues kIronCues{
    {0.03f, "IJReady"},  {0.08f, "StarkMessing"}, {0.14f, "InitialOn"}, {0.20f, "AuraOn"},  {0.28f, "ShootGun"},
    {0.30f, "Launch"},   {0.33f, "FlyBySound"},   {0.38f, "BeamOn"},    {0.45f, "Crack"},   {0.50f, "SpecialHit"},
    {0.52f, "HitSound"}, {0.60f, "BeamOff"},      {0.65f, "InitialOff"}, {0.75f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
const Cues kZeddCues{
    {0.03f, "IJReady"},  {0.06f, "RevealSound"}, {0.10f, "ChangeSkin"}, {0.14f, "StarkMessing"}, {0.18f, "InitialOn"},
    {0.22f, "AuraOn"},   {0.26f, "RevealSound2"}, {0.30f, "ShootGun"},  {0.32f, "Launch"},       {0.38f, "BeamOn"},
    {0.50f, "SpecialHit"}, {0.52f, "HitSound"},  {0.56f, "Revive"},     {0.60f, "BeamOff"},      {0.65f, "InitialOff"},
    {0.75f, "AuraOff"},  {0.95f, "SpecialEnd"},
};
const Cues kFJCues{
    {0.08f, "LeftFireOn"}, {0.12f, "RightFireOn"}, {0.16f, "Swissh"},  {0.22f, "FireGo"},   {0.26f, "FlySound"},
    {0.30f, "FireOff2"},   {0.36f, "BeamOn"},      {0.39f, "ShakeCam"}, {0.42f, "BeamGo"},  {0.62f, "SpecialHit"},
    {0.64f, "HitSound"},   {0.75f, "FireOff"},     {0.95f, "SpecialEnd"},
};
const Cues kXJCues{
    {0.08f, "LeftFireOn"}, {0.12f, "RightFireOn"}, {0.16f, "Swissh"}, {0.22f, "FireGo"},  {0.35f, "BeamOn"},
    {0.42f, "BeamGo"},     {0.55f, "SpecialHit"},  {0.57f, "HitSound"}, {0.70f, "FireOff"}, {0.95f, "SpecialEnd"},
};
const Cues kPrimeCues{
    {0.04f, "AuraOn"},  {0.10f, "LeftSwordOn"}, {0.14f, "RightSwordOn"}, {0.20f, "Swissh"}, {0.32f, "BeamOn"},
    {0.62f, "SpecialHit"}, {0.64f, "HitSound"}, {0.72f, "SwordOff"},    {0.80f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
const Cues kGunDartCues{
    {0.04f, "AuraOn"},   {0.06f, "VoiceOn"},  {0.10f, "SwordOn"},   {0.15f, "Swissh"},    {0.25f, "SwordOff"},
    {0.30f, "BlasterOn"}, {0.38f, "RayOn"},   {0.45f, "BeamOn"},    {0.60f, "SpecialHit"}, {0.62f, "HitSound"},
    {0.66f, "RayOff"},   {0.70f, "BeamOff"},  {0.78f, "BlasterOff"}, {0.82f, "AuraOff"},  {0.95f, "SpecialEnd"},
};
const Cues kCGCues{
    {0.04f, "AuraOn"},   {0.10f, "SwordOn"},  {0.15f, "Swissh"},    {0.25f, "SwordOff"},  {0.30f, "BlasterOn"},
    {0.38f, "RayOn"},    {0.45f, "BeamOn"},   {0.60f, "SpecialHit"}, {0.62f, "HitSound"}, {0.66f, "RayOff"},
    {0.70f, "BeamOff"},  {0.78f, "BlasterOff"}, {0.82f, "AuraOff"}, {0.95f, "SpecialEnd"},
};
// clang-format on

const Cues& memberCues(M member) {
    switch (member) {
    case M::Plain: return kPlainCues;
    case M::Gore: return kGoreCues;
    case M::Hell: return kHellCues;
    case M::Parker: return kParkerCues;
    case M::Thanks: return kThanksCues;
    case M::N3: return kN3Cues;
    case M::Ginga: return kGingaCues;
    case M::Orb: return kOrbCues;
    case M::InsectBot: return kInsectCues;
    case M::Iron: return kIronCues;
    case M::Zedd: return kZeddCues;
    case M::FJ: return kFJCues;
    case M::XJ: return kXJCues;
    case M::Prime: return kPrimeCues;
    case M::GunDart: return kGunDartCues;
    case M::CG: return kCGCues;
    }
    return kPlainCues;
}

}   // namespace

SpecialMember specialMember(int pick) {
    if (pick < 0 || pick >= static_cast<int>(kMemberOfPick.size())) return M::Plain;
    return kMemberOfPick[static_cast<std::size_t>(pick)];
}

const char* specialMemberName(SpecialMember member) {
    static constexpr std::array<const char*, 16> kNames{
        "SpecialScript",       "GoreSpecialScript", "HellSpecialScript",    "ParkerSpecialScript",
        "ThanksSpecialScript", "N3Special",         "GingaSpecial",         "OrbSpecial",
        "InsectBotSpecial",    "IronSpecial",       "ZeddSpecial",          "FJSpecial",
        "XJSpecial",           "PrimeSpecial",      "GunDartSpecialScript", "CGSpecialScript"};
    return kNames[static_cast<std::size_t>(member)];
}

bool carriesAssist(int pick) { return pick == 8 || pick == 9; }
bool carriesExtraAuras(int pick) { return pick == kBeliantPick; }

std::vector<SpecialCue> specialCues(int pick) {
    std::vector<SpecialCue> cues = carriesAssist(pick) ? kAssistCues : memberCues(specialMember(pick));
    if (carriesExtraAuras(pick)) cues.insert(cues.end(), kBeliantExtraCues.begin(), kBeliantExtraCues.end());
    std::stable_sort(cues.begin(), cues.end(), [](const SpecialCue& a, const SpecialCue& b) { return a.at < b.at; });
    return cues;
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
        for (const SpecialCue& cue : specialCues(pick))
            clip.moments.push_back(fc::KeyedMoment{cue.at * clip.length, cue.operation});
        std::stable_sort(clip.moments.begin(), clip.moments.end(),
                         [](const fc::KeyedMoment& a, const fc::KeyedMoment& b) { return a.time < b.time; });
    }
}

}   // namespace content
