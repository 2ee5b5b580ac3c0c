// Weapons and effects held in the hands for as long as the special allows.
//
//   GunSword          the gunman's sword; goes at once while swordDestroy is up
//   GunBlaster        a blaster; shows its ray and beam children while rayOn / beamOn are up,
//                     goes at once while blasterDestroy is up
//   BazookaScript     the bazooka; fires one rocket per weaponShoot, goes once weaponOn is down
//   FireHandScript    a burning hand; goes once the FireJack special's fireTime is down
//   ThanksProjectile  a special projectile on the sphere special; goes with DestroySpecialProjectile
//   HeldInHand        a weapon whose special's flags nothing watches (the crimson gunman's sword
//                     and blasters): it only snaps into the hand; its own timer removes it
//
// The first four and the last snap into the hand when they appear.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialEffect.h"

class GoreSpecialScript;

class GunSword : public SpecialEffect {
public:
    bool checkerS = false;   // the first-frame snap has been done

    // lifecycle
    void frameUpdate() override;
};

class GunBlaster : public SpecialEffect {
public:
    fc::Ref<fc::GameObject> RayPlace;    // the blaster's ray child (scene data)
    fc::Ref<fc::GameObject> BeamPlace;   // the blaster's beam child (scene data)
    bool doneCheck = false;              // the first-frame snap has been done

    // lifecycle
    void frameUpdate() override;
};

class BazookaScript : public SpecialEffect {
public:
    fc::Ref<GoreSpecialScript> goreScript;   // the special among its ancestors
    fc::TemplateRef whatToSpawn = nullptr;   // the rocket (scene data)
    fc::Ref<fc::GameObject> gunMouth;        // where the rocket is created (scene data)

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;
};

class FireHandScript : public SpecialEffect {
public:
    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void becameInactive() override;
};

class ThanksProjectile : public SpecialEffect {
public:
    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    fc::Sequence LetGo();
};

// A weapon made at the origin and attached to the hand that drew it: in its first frame it goes
// to the hand's point, upright in the world, at its own size, and from then on moves with the hand.
class HeldInHand : public fc::Component {
public:
    bool snapped = false;   // the first-frame snap has been done

    // lifecycle
    void frameUpdate() override;
};
