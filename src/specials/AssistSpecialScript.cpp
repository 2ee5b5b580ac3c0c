#include "specials/AssistSpecialScript.h"

#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "effects/AuraScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "specials/SpecialMove.h"
#include "specials/SuitSpecial.h"

void AssistSpecialScript::frameUpdate() {
    // keeps looking until the container is there
    if (statusNumber != 0) return;
    IDnumber = getComponentInParent<CharStatusScript>();
    if (IDnumber) statusNumber = IDnumber->StatusNumber;
}

void AssistSpecialScript::AuraOn() {
    if (!Aura) {
        world().log().contentFault("AssistSpecialScript on \"" + gameObject().name + "\" has no aura template");
        return;
    }
    world().instantiate(Aura->name, &gameObject());
}

void AssistSpecialScript::AuraOff() { startSequence(killAuraSoon()); }

fc::Sequence AssistSpecialScript::killAuraSoon() {
    auracontrol = getComponentInChildren<AuraScript>();
    co_await fc::waitSeconds(specials::kAuraOffSeconds);
    if (AuraScript* aura = auracontrol.get()) aura->killAura = true;
}

// the assist lands no blow: the main hero's special that follows does the damage
void AssistSpecialScript::SpecialHit() {}

// the main hero's special follows at once, as after a partner's special, and the player is healed
void AssistSpecialScript::SpecialEnd() {
    if (statusNumber != 2) return;
    SpecialMove::handBackSpecial(world().log(), 2, nullptr, {});
    Revive();
}

void AssistSpecialScript::Revive() {
    SuitSpecial::reviveMainHero();
    PlayerScript::destroyPartner = true;
}

void AssistSpecialScript::addOperations() {
    fc::addOperations<AssistSpecialScript>({
        {"AuraOn", &AssistSpecialScript::AuraOn},
        {"AuraOff", &AssistSpecialScript::AuraOff},
        {"SpecialHit", &AssistSpecialScript::SpecialHit},
        {"SpecialEnd", &AssistSpecialScript::SpecialEnd},
        {"Revive", &AssistSpecialScript::Revive},
    });
}
