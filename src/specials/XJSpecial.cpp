/*
 * Spawns this special's aura at the feet and binds the clip's moment names to methods, most of
 * them inherited. The base class reaches this AuraOn through the auraOn override.
 */
#include "specials/XJSpecial.h"

#include "effects/AuraScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"

void XJSpecial::AuraOn() {
    // With either one missing, the fault is logged and auracontrol keeps its old value.
    if (!Aura || !midFeet) {
        world().log().contentFault("XJSpecial on \"" + gameObject().name + "\" has no aura or feet point");
        return;
    }
    world().instantiate(Aura->name, midFeet.get());
    // Searches below this object, so it takes the first aura found there, not necessarily the new
    // one.
    auracontrol = getComponentInChildren<AuraScript>();
}

void XJSpecial::addOperations() {
    fc::addOperations<XJSpecial>({
        {"AuraOn", &XJSpecial::AuraOn},
        {"AuraOff", &XJSpecial::AuraOff},
        {"BeamOn", &XJSpecial::BeamOn},
        {"BeamGo", &XJSpecial::BeamGo},
        {"FireGo", &XJSpecial::FireGo},
        {"LeftFireOn", &XJSpecial::LeftFireOn},
        {"RightFireOn", &XJSpecial::RightFireOn},
        {"FireOff", &XJSpecial::FireOff},
        {"HitSound", &XJSpecial::HitSound},
        {"Swissh", &XJSpecial::Swissh},
        {"BoomSound", &XJSpecial::BoomSound},
        {"SpecialHit", &XJSpecial::SpecialHit},
        {"SpecialEnd", &XJSpecial::SpecialEnd},
    });
}
