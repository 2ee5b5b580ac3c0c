// What every special move shares. Each character's special-move component (the plain
// SpecialScript and the members with their own show) sits beside the fighter's animator and is
// driven only by the keyed moments of its "Special" clip; all of them land the hit and hand the
// battle back the same way, by the role of the fighter whose special it is.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"
#include "platform/World.h"

class AuraScript;
class CharStatusScript;
class PlayerScript;

class SpecialMove : public fc::Component {
public:
    int statusNumber = 0;                 // role of this fighter, 1..6; 0 until known
    fc::Ref<CharStatusScript> IDnumber;   // the container's role holder (own object or nearest ancestor)
    float ecurH = 0;                      // enemy health this special will leave (role 1 only)
    fc::Ref<AuraScript> auracontrol;      // the spawned aura, found when it is switched off
    fc::Ref<fc::Animator> thisAnimator;   // the controller on this object (none on a member that keeps none)

    // How a member hands back beyond the three roles every member serves.
    struct HandBack {
        bool roleFourAsEnemy = true;   // the waiting enemy's special ends as the enemy's does
        bool logWasted = false;        // the lost battle's log line (only the plain special writes it)
        bool enemyIdle = true;         // the enemy's own controller goes back to "idle"
    };

    // The hit and the hand-back every special move shares. `ecurH` receives the predicted enemy
    // health for role 1; `own` is that fighter's animator (the enemy's own, for role 3). Roles
    // other than 1..3 (and 4, where `how` says so) do nothing.
    static void landSpecialHit(int role, float& ecurH);
    static void handBackSpecial(fc::Log& log, int role, fc::Animator* own, HandBack how);

    // keyed moments every member may offer (each lists in its table the ones its clips use)
    void HitSound();     // the ground-hit sound
    void Swissh();       // the swish
    void FlyBySound();   // the fly-by
    void Explode();      // the special-hit effect by role: on the player for an enemy's special

protected:
    // The container-polling members: find the controller and the role holder once.
    void findControllerAndRoleHolder();
    // While the role is unknown, copy it from the container; it never changes after that.
    void pollRole();
    // The fighter-mirroring members: follow the fighter's own role whenever it differs.
    void mirrorRole(const PlayerScript* fighter);

    void hit() { landSpecialHit(statusNumber, ecurH); }
    void handBack(HandBack how) { handBackSpecial(world().log(), statusNumber, thisAnimator.get(), how); }

    // The aura instantiated with the character's local rotation, as its child.
    void spawnAuraOnCharacter(fc::TemplateRef aura);
    // The aura instantiated at `container`'s local placement, as its child; the spawned object.
    fc::GameObject* spawnAuraIn(fc::TemplateRef aura, fc::GameObject* container);
    // Finds the first aura below the character now and raises its killAura `seconds` later.
    void switchAuraOffAfter(float seconds);
    // The beam goes 0.2 s after its switch-off, with `pending` true until then.
    void switchBeamOffSoon(fc::Ref<fc::GameObject> beam, bool& pending);

    // The name of the member class in content faults.
    [[nodiscard]] virtual const char* memberName() const = 0;

private:
    fc::Sequence killAuraAfter(float seconds);
    fc::Sequence destroyBeam(fc::Ref<fc::GameObject> beam, bool& pending);
};

namespace specials {

// How long an aura burns on after its switch-off: a tenth of a second for most members, twice that
// for the slower ones.
inline constexpr float kAuraOffSeconds = 0.1f;
inline constexpr float kSlowAuraOffSeconds = 0.2f;
// A held weapon or beam the member lets go of stays a tenth of a second before it returns.
inline constexpr float kLetGoSeconds = 0.1f;

// Starts a window during which `flag` is true: raised now, lowered `seconds` later.
fc::Sequence raiseFor(fc::ClassWide<bool>& flag, float seconds);

}   // namespace specials
