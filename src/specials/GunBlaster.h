// A blaster: snaps into the hand when it appears, shows its ray and beam children while rayOn /
// beamOn are up, and goes at once while blasterDestroy is up.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "specials/SpecialEffect.h"

class GunBlaster : public SpecialEffect {
public:
    fc::Ref<fc::GameObject> RayPlace;    // the blaster's ray child (scene data)
    fc::Ref<fc::GameObject> BeamPlace;   // the blaster's beam child (scene data)
    bool doneCheck = false;              // the first-frame snap has been done

    // lifecycle
    void frameUpdate() override;
};
