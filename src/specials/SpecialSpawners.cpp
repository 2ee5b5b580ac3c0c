/*
 * Polls request flags on the special-move components and turns each raised flag into an effect at
 * the spawner's own object. The flags are the only channel: the special raises one, and the
 * spawner that answers it lowers it, so each acts as a one-place mailbox between the two. Nearly
 * every spawner finds its special in becameActive and does nothing in a frame where that reference
 * is empty. Most go through answer; those that need a pose, or a flag that stays up, write the
 * same check, spawn and lowering out themselves.
 */
#include "specials/SpecialSpawners.h"

#include "effects/Spawning.h"
#include "platform/GameObject.h"
#include "specials/GingaSpecial.h"
#include "specials/HellSpecialScript.h"
#include "specials/InsectBotSpecial.h"
#include "specials/IronSpecial.h"
#include "specials/OrbSpecial.h"
#include "specials/ParkerSpecialScript.h"
#include "staging/TestShake.h"

namespace {

constexpr float kFlameRequestLasts = 0.5f;       // seconds a flame request stays up
constexpr float kImpactProjectileAfter = 0.4f;   // seconds from the impact to its projectile

// One request: create `what` as a child and lower the flag; true when it was raised.
bool answer(fc::Component& spawner, bool& flag, fc::TemplateRef what, const char* who) {
    // The flag is a bool and not a count, so a request raised twice before this poll gives one
    // effect.
    if (!flag) return false;
    spawning::asChild(spawner, what, who);
    // The result of asChild is not looked at, so true tells the caller that a request was up, not
    // that an effect was created.
    flag = false;
    return true;
}

// Counts any child, not just spawned ones, so an object whose spawner uses this test must carry no
// permanent child, or its requests would wait forever.
bool hasChild(const fc::Component& c) { return !c.gameObject().children().empty(); }

}   // namespace

// ---- hell

void OtherLeftArmSpawner::becameActive() { HSScript = getComponentInParent<HellSpecialScript>(); }

void OtherLeftArmSpawner::frameUpdate() {
    HellSpecialScript* hell = HSScript.get();
    if (!hell) return;
    // The two smashes are tested separately, so both can be answered in one frame, each with its
    // own sound.
    if (answer(*this, hell->LeftHandSmash, whatToSpawn, "OtherLeftArmSpawner")) spawning::projectileSound();
    if (answer(*this, hell->LeftHandSmash2, whatToSpawn2, "OtherLeftArmSpawner")) spawning::boomSound();
}

void OtherRightArmProject::becameActive() { HSScript = getComponentInParent<HellSpecialScript>(); }

void OtherRightArmProject::frameUpdate() {
    HellSpecialScript* hell = HSScript.get();
    if (!hell) return;
    if (answer(*this, hell->RightHandSmash, whatToSpawn, "OtherRightArmProject")) spawning::projectileSound();
    if (answer(*this, hell->RightHandSmash2, whatToSpawn2, "OtherRightArmProject")) spawning::boomSound();
}

void GroundCrackSpawner::becameActive() { HSScript = getComponentInParent<HellSpecialScript>(); }

void GroundCrackSpawner::frameUpdate() {
    HellSpecialScript* hell = HSScript.get();
    if (!hell) return;
    // Each side touches only its own flag, so the left and right spawners cannot use up each
    // other's request.
    answer(*this, isLeft ? hell->SideSmash1 : hell->SideSmash2, whatToSpawn2, "GroundCrackSpawner");
}

// ---- iron

void HMCrackSpawner::becameActive() { spcScript = getComponentInParent<IronSpecial>(); }

void HMCrackSpawner::frameUpdate() {
    IronSpecial* iron = spcScript.get();
    // The null test must stay first, because the call to answer already reaches into the special
    // for its flag.
    if (!iron || !answer(*this, iron->SpawnCrack, whatToSpawn, "HMCrackSpawner")) return;
    TestShake::boomShakeOn = true;
    spawning::boomSound();
}

// ---- parker

void ParkerPlaneSpawner::becameActive() { spcScript = getComponentInParent<ParkerSpecialScript>(); }

void ParkerPlaneSpawner::frameUpdate() {
    ParkerSpecialScript* parker = spcScript.get();
    // request() names a field, not a value: for ParkerSecondLeftpro the expression is
    // parker->spawnSpecial2 itself, so answer lowers the flag on the special.
    if (parker && answer(*this, parker->*request(), whatToSpawn, "ParkerPlaneSpawner")) spawning::projectileSound();
}

bool ParkerSpecialScript::*ParkerLeftPro::request() const { return &ParkerSpecialScript::spawnSpecial; }
bool ParkerSpecialScript::*ParkerSecondLeftpro::request() const { return &ParkerSpecialScript::spawnSpecial2; }
bool ParkerSpecialScript::*ParkerThirdLeftPro::request() const { return &ParkerSpecialScript::spawnSpecial3; }

void PerkerRightArmPro::becameActive() { spcScript = getComponentInParent<ParkerSpecialScript>(); }

void PerkerRightArmPro::frameUpdate() {
    ParkerSpecialScript* parker = spcScript.get();
    if (!parker || !parker->rightArmHitPrefab) return;
    // The effect gets this object's current world rotation, which answer cannot pass on.
    spawning::posed(*this, whatToSpawn, transform().rotation(), "PerkerRightArmPro");
    parker->rightArmHitPrefab = false;
}

void HeadMark::frameUpdate() {
    // There is no lookup on activation here; the reference comes from scene data, and while it is
    // empty nothing happens.
    ParkerSpecialScript* parker = SpecialScript.get();
    if (!parker || !parker->SpawnQuestionMark) return;
    spawning::atOrigin(*this, whatToSpawn, "HeadMark");
    parker->SpawnQuestionMark = false;
}

// ---- orb

void ImpactSpawner::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

void ImpactSpawner::frameUpdate() {
    if (OrbSpecial* orb = spcScript.get()) answer(*this, orb->spawnImpact2, whatToSpawn, "ImpactSpawner");
}

void OrbBeamImpact::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

// one impact at a time: the request waits while the last one is still there
void OrbBeamImpact::frameUpdate() {
    OrbSpecial* orb = spcScript.get();
    if (orb && !hasChild(*this)) answer(*this, orb->spawnImpact, whatToSpawn, "OrbBeamImpact");
}

void OrbFootSpawner::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

void OrbFootSpawner::frameUpdate() {
    OrbSpecial* orb = spcScript.get();
    // The child test comes before answer, which would otherwise lower the flag and lose the
    // waiting request.
    if (orb && !hasChild(*this)) answer(*this, orb->footSpawn1, whatToSpawn, "OrbFootSpawner");
}

void OrbFlame::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

// one flame at a time for as long as the request stays up; each flame lowers it half a second later
void OrbFlame::frameUpdate() {
    OrbSpecial* orb = spcScript.get();
    // The flag stays up between frames, so the child test is what stops a new flame every frame.
    // With flames that last 0.2 s, a request raised at 0 gives flames at about 0, 0.2 and 0.4 s,
    // and the first one's timer lowers it at 0.5 s.
    if (!orb || !orb->spawningFire || hasChild(*this)) return;
    spawning::asChild(*this, whatToSpawn, "OrbFlame");
    startSequence(lowerSoon());
}

fc::Sequence OrbFlame::lowerSoon() {
    co_await fc::waitSeconds(kFlameRequestLasts);
    // Fetched again after the wait, since the special may have gone in the meantime.
    if (OrbSpecial* orb = spcScript.get()) orb->spawningFire = false;
}

// ---- ginga

void GingaFlame::becameActive() { GSScript = getComponentInParent<GingaSpecial>(); }

void GingaFlame::frameUpdate() {
    GingaSpecial* ginga = GSScript.get();
    if (!ginga || !ginga->spawningFlames || hasChild(*this)) return;
    spawning::asChild(*this, whatToSpawn, "GingaFlame");
    startSequence(lowerSoon());
}

fc::Sequence GingaFlame::lowerSoon() {
    co_await fc::waitSeconds(kFlameRequestLasts);
    if (GingaSpecial* ginga = GSScript.get()) ginga->spawningFlames = false;
}

void GingaCracks::becameActive() { GSScript = getComponentInParent<GingaSpecial>(); }

void GingaCracks::frameUpdate() {
    GingaSpecial* ginga = GSScript.get();
    if (!ginga) return;
    answer(*this, ginga->groundSmashing, whatToSpawn, "GingaCracks");
    // Only the impact leads to a projectile; the cracks above start nothing further.
    if (answer(*this, ginga->showingImpact, impactObject, "GingaCracks")) startSequence(projectileSoon());
}

// Each answered impact starts its own wait, so impacts at 0 and 0.1 s give projectiles at about
// 0.4 and 0.5 s.
fc::Sequence GingaCracks::projectileSoon() {
    co_await fc::waitSeconds(kImpactProjectileAfter);
    spawning::asChild(*this, ProjectileOBJECT, "GingaCracks");
}

// ---- insect

void InsectDragonSpawner::becameActive() { spcScript = getComponentInParent<InsectBotSpecial>(); }

void InsectDragonSpawner::frameUpdate() {
    if (InsectBotSpecial* insect = spcScript.get())
        answer(*this, insect->spawningDragon, whatToSpawn, "InsectDragonSpawner");
}

void InsectWeaponSpawner::becameActive() { spcScript = getComponentInParent<InsectBotSpecial>(); }

void InsectWeaponSpawner::frameUpdate() {
    InsectBotSpecial* insect = spcScript.get();
    if (!insect) return;
    // Gun and sword have separate flags, so one frame can create both.
    answer(*this, insect->spawningGun, Gun, "InsectWeaponSpawner");
    answer(*this, insect->spawningSword, Sword, "InsectWeaponSpawner");
}
