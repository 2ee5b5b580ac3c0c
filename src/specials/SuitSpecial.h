// What the two armoured specials (IronSpecial, ZeddSpecial) share: the aura at the stomach, two
// build-up effects, a beam switched on and off at once, the revive that heals the hero by 500,
// and the finished special's bonus of 5 to the hero's attacks.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class SuitSpecial : public SpecialMove {
public:
    fc::TemplateRef Aura = nullptr;           // aura spawned at the stomach
    fc::Ref<fc::GameObject> SpeciumBeam;      // the beam, a child of the character
    fc::Ref<fc::GameObject> initial;          // first build-up effect on the character
    fc::Ref<fc::GameObject> initial2;         // second build-up effect
    fc::Ref<fc::GameObject> StomachLocator;   // where the aura is attached

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // keyed moments
    void AuraOn();
    void AuraOff();
    void InitialOn();
    void InitialOff();
    void StarkMessing();
    void BeamOn();
    void BeamOff();
    void Launch();
    void IJReady();
    void Revive();
    void BoomSound();
    void SpecialEnd();

    // The heal of a revive: the head effect over the main hero and 500 health (the health bars
    // cap it at the maximum).
    static void reviveMainHero();
};
