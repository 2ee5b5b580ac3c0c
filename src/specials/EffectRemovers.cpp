/*
 * Small effects that destroy their own object when a signal comes. Two of them look up their
 * special among their parents on activation and read the flag through it; the others go by a
 * class-wide flag, their own killAura or their deactivation.
 */
#include "specials/EffectRemovers.h"

#include "platform/GameObject.h"
#include "signals/MainDummySpawnerFields.h"
#include "signals/SelectionCamScriptFields.h"
#include "signals/SoundRequests.h"
#include "specials/GingaSpecial.h"
#include "specials/InsectBotSpecial.h"
#include "specials/ParkerSpecialScript.h"

void InsectAuraDestroyer::frameUpdate() {
    if (InsectBotSpecial::destroyInsectAura) gameObject().destroy();
}

// Looked up on activation only, so the effect has to be created below its special to be removed
// with it.
void ParkerTimedDestroyer::becameActive() { spcScript = getComponentInParent<ParkerSpecialScript>(); }

void ParkerTimedDestroyer::frameUpdate() {
    if (ParkerSpecialScript* parker = spcScript.get(); parker && parker->DestroyPlanes) gameObject().destroy();
}

void FlameDestroyer::becameActive() { GSScript = getComponentInParent<GingaSpecial>(); }

void FlameDestroyer::frameUpdate() {
    // The null test comes first: with no special found, the flame stays.
    if (GingaSpecial* ginga = GSScript.get(); ginga && ginga->destroyingFlames) gameObject().destroy();
}

void DetachedAura::frameUpdate() {
    if (killAura) {
        gameObject().destroy();
        return;
    }
    transform().localPosition = fc::Vec3(0, 0, 0);
}

void BurstRevalScript::becameActive() { startSequence(pulseLater()); }

fc::Sequence BurstRevalScript::pulseLater() {
    constexpr float kPulseAfterSeconds = 3.0f;   // the burst's pulse sounds this long after it shows
    co_await fc::waitSeconds(kPulseAfterSeconds);
    SoundRequests::play(SoundRequests::PulseSoundOn);
}

// a restarted pick cancels the fused dummy, and its burst with it
void BurstRevalScript::frameUpdate() {
    // Tested from the first update on, so unInteruptedFusion must be up before the burst appears.
    if (!MainDummySpawnerFields::unInteruptedFusion) gameObject().destroy();
}

void DestroySpaceParticle::becameInactive() {
    // The flag is class-wide, so the request outlives this object.
    SelectionCamScriptFields::destroyDummy = true;
    gameObject().destroy();
}
