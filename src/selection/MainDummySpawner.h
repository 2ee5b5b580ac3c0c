// In the main hero's container on the selection stage: spawns the main hero's dummy 1.5 s after it
// is asked for, and after a fusion the burst and then, 2 s later, the fused dummy in its place.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"
#include "signals/MainDummySpawnerFields.h"

class MainDummySpawner : public fc::Component, public MainDummySpawnerFields {
public:
    fc::TemplateRef mainDummy = nullptr;          // what the next spawn instantiates
    fc::TemplateRef particlesAtSpawn = nullptr;   // effect spawned with the dummy
    fc::TemplateRef burstParticle = nullptr;      // burst of a fusion
    bool testingWhatsWrong = false;               // test switch: raise one spawn request

    // The fused dummy's turn about the vertical axis (about 15.6 degrees).
    static constexpr fc::Quat kFusedRotation{0.9907115f, 0.0f, -0.1359813f, 0.0f};

    // lifecycle
    void frameUpdate() override;

private:
    void takeSpawnRequest();
    void countDown(float dt);
    void takeFusion();
    void waitForBurst(float dt);
    void land();
    fc::Sequence spawnSequence();
    fc::Sequence fusedSpawnSequence();

    fc::Quat rotationXX{1, 0, 0, 0};
    float delaytimer = 0;         // s until the dummy spawns
    bool startTimer = false;      // the spawn countdown runs
    bool searchControl = false;   // play the landing on the next frame
    fc::Ref<fc::Animator> PlayerAnim;
    float secondDelayTimer = 0;   // s until the fusion burst
};
