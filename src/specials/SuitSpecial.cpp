#include "specials/SuitSpecial.h"

#include "battle/PlayerStat.h"
#include "effects/AuraScript.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "signals/HealthBarFields.h"
#include "signals/MainCharLocatorFields.h"
#include "signals/PlayerHitRequests.h"
#include "signals/SoundRequests.h"
#include "staging/TestShake.h"

namespace {
constexpr int kFinishedSpecialBonus = 5;   // added once to the hero's punch, kick and energy
constexpr float kReviveHealth = 500;
}   // namespace

void SuitSpecial::beforeFirstFrame() { findControllerAndRoleHolder(); }

void SuitSpecial::frameUpdate() {
    pollRole();
    // a bonus still pending when the battle ends is dropped
    if (HealthBarFields::gameEnds) {
        PlayerStat::bonusValue = 0;
        PlayerStat::addBonus = false;
    }
}

// ---- aura, build-up and beam

void SuitSpecial::AuraOn() {
    if (!Aura || !StomachLocator) {
        world().log().contentFault(std::string(memberName()) + " on \"" + gameObject().name +
                                   "\" has no aura or stomach locator");
        return;
    }
    const fc::Transform& at = StomachLocator->transform();
    world().instantiateAt(Aura->name, at.position(), at.rotation(), StomachLocator.get());
}

void SuitSpecial::AuraOff() {
    auracontrol = getComponentInChildren<AuraScript>();
    if (AuraScript* aura = auracontrol.get()) aura->killAura = true;
}

void SuitSpecial::InitialOn() { initial2->setActive(true); }

void SuitSpecial::InitialOff() {
    initial->setActive(false);
    initial2->setActive(false);
}

void SuitSpecial::StarkMessing() {
    SoundRequests::play(SoundRequests::starkMessOn);
    initial->setActive(true);
}

void SuitSpecial::BeamOn() { SpeciumBeam->setActive(true); }
void SuitSpecial::BeamOff() { SpeciumBeam->setActive(false); }

// ---- sounds

void SuitSpecial::Launch() { SoundRequests::play(SoundRequests::missileLaunchOn); }
void SuitSpecial::IJReady() { SoundRequests::play(SoundRequests::IJReadyOn); }

void SuitSpecial::BoomSound() {
    PlayerHitRequests::specialPlayerHit = true;
    TestShake::boomShakeOn = true;
}

// ---- the revive and the hand-back

void SuitSpecial::reviveMainHero() {
    MainCharLocatorFields::ActivateHeadSpawner = true;
    HealthBarFields::pCurrentHealth = HealthBarFields::pCurrentHealth + kReviveHealth;
}

void SuitSpecial::Revive() { reviveMainHero(); }

// the main hero's finished special makes its attacks stronger; the beam and the build-up go
// whoever played it
void SuitSpecial::SpecialEnd() {
    handBack({});
    if (statusNumber == 1) {
        PlayerStat::bonusValue = kFinishedSpecialBonus;
        PlayerStat::addBonus = true;
    }
    BeamOff();
    InitialOff();
}
