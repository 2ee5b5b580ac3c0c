/*
 * Runs the twin-sword special from keyed moments. The sword moments raise a flag on each arm
 * attachment, the beam moment raises class-wide flags on PrimeSwordScript, and SwordOff raises
 * swordDestroy for a while. Each frame the role is mirrored from thisPlayer.
 */
#include "specials/PrimeSpecial.h"

#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "effects/L_PrimeArm.h"
#include "effects/PrimeSwordScript.h"
#include "effects/R_PrimeArm.h"
#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void PrimeSpecial::becameActive() {
    IDnumber = getComponentInParent<CharStatusScript>();
    PrimeLArm = getComponentInChildren<L_PrimeArm>();
    PrimeRArm = getComponentInChildren<R_PrimeArm>();
    thisAnimator = getComponent<fc::Animator>();
}

void PrimeSpecial::frameUpdate() { mirrorRole(thisPlayer.get()); }

void PrimeSpecial::AuraOn() { spawnAuraOnCharacter(Aura); }
void PrimeSpecial::AuraOff() { switchAuraOffAfter(specials::kSlowAuraOffSeconds); }

// ---- the swords

// an arm that is not there draws nothing
void PrimeSpecial::LeftSwordOn() {
    // A fresh lookup finds an attachment added after activation, which the handle taken in
    // becameActive would miss.
    PrimeLArm = getComponentInChildren<L_PrimeArm>();
    if (L_PrimeArm* arm = PrimeLArm.get()) arm->L_PrimeSword = true;
}

void PrimeSpecial::RightSwordOn() {
    PrimeRArm = getComponentInChildren<R_PrimeArm>();
    if (R_PrimeArm* arm = PrimeRArm.get()) arm->R_PrimeSword = true;
}

void PrimeSpecial::BeamOn() {
    // These flags belong to the class and not to one sword, so no handle to a sword is needed and
    // both sides are released in the same call.
    PrimeSwordScript::projectileOutR = true;
    PrimeSwordScript::projectileOutL = true;
}

void PrimeSpecial::SwordOff() { startSequence(specials::raiseFor(swordDestroy, 0.5f)); }

// ---- the hit and the hand-back

void PrimeSpecial::SpecialHit() { hit(); }

void PrimeSpecial::SpecialEnd() {
    handBack({});
    // With status 3 or 4 the flag comes down at once, even if the half second started by SwordOff
    // is still running.
    if (statusNumber == 3 || statusNumber == 4) swordDestroy = false;
}

// HitSound and Swissh are inherited; the other entries are declared in this class.
void PrimeSpecial::addOperations() {
    fc::addOperations<PrimeSpecial>({
        {"AuraOn", &PrimeSpecial::AuraOn},
        {"AuraOff", &PrimeSpecial::AuraOff},
        {"LeftSwordOn", &PrimeSpecial::LeftSwordOn},
        {"RightSwordOn", &PrimeSpecial::RightSwordOn},
        {"BeamOn", &PrimeSpecial::BeamOn},
        {"SwordOff", &PrimeSpecial::SwordOff},
        {"HitSound", &PrimeSpecial::HitSound},
        {"Swissh", &PrimeSpecial::Swissh},
        {"SpecialHit", &PrimeSpecial::SpecialHit},
        {"SpecialEnd", &PrimeSpecial::SpecialEnd},
    });
}
