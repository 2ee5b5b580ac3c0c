/*
 * Fits the gunman's special to a character whose sword is requested from its right arm and whose
 * ray is just a flag. The other keyed moments are the base's.
 */
#include "specials/CGSpecialScript.h"

#include "effects/GundalfRightArm.h"
#include "platform/Operations.h"

void CGSpecialScript::SwordOn() {
    // Looked up at each call, so an arm that appeared after the special is found too; without one
    // nothing is requested.
    gunArm = getComponentInChildren<GundalfRightArm>();
    if (GundalfRightArm* arm = gunArm.get()) arm->SpawnSwordPlease = true;
}

void CGSpecialScript::RayOn() { rayOn = true; }
void CGSpecialScript::RayOff() { rayOn = false; }

void CGSpecialScript::SpecialEnd() { handBack({.enemyIdle = false}); }

// Inherited operations are listed again for this class: SwordOn is its own version, SwordOff the
// base's.
void CGSpecialScript::addOperations() {
    fc::addOperations<CGSpecialScript>({
        {"AuraOn", &CGSpecialScript::AuraOn},
        {"AuraOff", &CGSpecialScript::AuraOff},
        {"SwordOn", &CGSpecialScript::SwordOn},
        {"SwordOff", &CGSpecialScript::SwordOff},
        {"BlasterOn", &CGSpecialScript::BlasterOn},
        {"BlasterOff", &CGSpecialScript::BlasterOff},
        {"RayOn", &CGSpecialScript::RayOn},
        {"RayOff", &CGSpecialScript::RayOff},
        {"BeamOn", &CGSpecialScript::BeamOn},
        {"BeamOff", &CGSpecialScript::BeamOff},
        {"HitSound", &CGSpecialScript::HitSound},
        {"Swissh", &CGSpecialScript::Swissh},
        {"SpecialHit", &CGSpecialScript::SpecialHit},
        {"SpecialEnd", &CGSpecialScript::SpecialEnd},
    });
}
