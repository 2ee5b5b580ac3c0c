#include "specials/GunmanSpecial.h"

#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "effects/GundalfLeftArm.h"
#include "effects/GundalfRightArm.h"
#include "signals/SoundRequests.h"

void GunmanSpecial::becameActive() {
    IDnumber = getComponentInParent<CharStatusScript>();
    gunArm = getComponentInChildren<GundalfRightArm>();
    gunArm2 = getComponentInChildren<GundalfLeftArm>();
    // the blasters' ray and beam start hidden on every appearance
    flags().rayOn = false;
    flags().beamOn = false;
}

void GunmanSpecial::frameUpdate() { mirrorRole(thisPlayer.get()); }

void GunmanSpecial::AuraOn() { spawnAuraOnCharacter(Aura); }
void GunmanSpecial::AuraOff() { switchAuraOffAfter(specials::kSlowAuraOffSeconds); }

// ---- weapons

void GunmanSpecial::SwordOff() { startSequence(specials::raiseFor(flags().swordDestroy, 0.5f)); }

// a blaster in each hand; an arm that is not there draws nothing
void GunmanSpecial::BlasterOn() {
    gunArm2 = getComponentInChildren<GundalfLeftArm>();
    if (GundalfRightArm* right = gunArm.get()) right->SpawnBlaster = true;
    if (GundalfLeftArm* left = gunArm2.get()) left->SpawnBlaster = true;
}

void GunmanSpecial::BlasterOff() { startSequence(specials::raiseFor(flags().blasterDestroy, 0.5f)); }

void GunmanSpecial::BeamOn() { flags().beamOn = true; }
void GunmanSpecial::BeamOff() { flags().beamOn = false; }

// ---- sounds and the hit

void GunmanSpecial::SpecialHit() { hit(); }
