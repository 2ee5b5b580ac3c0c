#include "specials/JackSpecial.h"

#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "effects/AuraScript.h"
#include "effects/L_FJArm.h"
#include "effects/R_FJArm.h"
#include "signals/PlayerHitRequests.h"
#include "signals/SoundRequests.h"
#include "staging/TestShake.h"

void JackSpecial::becameActive() {
    IDnumber = getComponentInParent<CharStatusScript>();
    fireJackLArm = getComponentInChildren<L_FJArm>();
    fireJackRArm = getComponentInChildren<R_FJArm>();
    thisAnimator = getComponent<fc::Animator>();
}

void JackSpecial::frameUpdate() { mirrorRole(thisPlayer.get()); }

// ---- aura and beam

void JackSpecial::AuraOff() { startSequence(killAuraSoon()); }

fc::Sequence JackSpecial::killAuraSoon() {
    co_await fc::waitSeconds(specials::kSlowAuraOffSeconds);
    if (AuraScript* aura = auracontrol.get()) aura->killAura = true;
}

void JackSpecial::BeamOn() {
    beamContainer->setActive(true);
    auraOn();
}

void JackSpecial::BeamGo() {
    letGo() = true;
    SoundRequests::play(SoundRequests::planeFlyByOn);
}

// ---- fire

// both arm attachments throw their fire projectile
void JackSpecial::FireGo() {
    thisPlayer->exeLeft = true;
    thisPlayer->exeRight = true;
}

void JackSpecial::LeftFireOn() {
    fire() = true;
    fireJackLArm = getComponentInChildren<L_FJArm>();
    if (L_FJArm* arm = fireJackLArm.get()) arm->L_FireHand = true;
}

void JackSpecial::RightFireOn() {
    fireJackRArm = getComponentInChildren<R_FJArm>();
    if (R_FJArm* arm = fireJackRArm.get()) arm->R_FireHand = true;
}

// the fire dies down with the aura
void JackSpecial::FireOff() { AuraOff(); }

// ---- sounds

void JackSpecial::BoomSound() {
    PlayerHitRequests::specialPlayerHit = true;
    if (boomShakes()) TestShake::boomShakeOn = true;
}

// ---- the hit and the hand-back

// the beam has flown by the time the blow lands
void JackSpecial::SpecialHit() {
    beamContainer->setActive(false);
    hit();
}

// the burning hands go whoever played the special
void JackSpecial::SpecialEnd() {
    fire() = false;
    handBack({});
}
