// In the partner's container on the selection stage: spawns the partner's dummy 1.5 s after it is
// asked for, but never before the main hero has arrived in its place.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

class PartnerDummySpawner : public fc::Component {
public:
    fc::TemplateRef partnerDummy = nullptr;       // the template last spawned
    fc::TemplateRef particlesAtSpawn = nullptr;   // effect spawned with it

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> spawningPartnerChar{false};   // request: spawn the partner's dummy

    // lifecycle
    void frameUpdate() override;

private:
    void takeSpawnRequest();
    void countDown(float dt);
    void land();

    fc::Quat rotationXX{1, 0, 0, 0};
    float delaytimer = 0;
    bool startTimer = false;
    bool searchControl = false;
    fc::Ref<fc::Animator> PlayerAnim;
};
