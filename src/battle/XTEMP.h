// The hit relay at the enemy's effect point: spawns the requested hit effect there in its next
// frame and clears the request.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"
#include "signals/EnemyHitRequests.h"

class XTEMP : public fc::Component, public EnemyHitRequests {
public:
    // class-wide requests, with their program-start values
    // its class-wide requests: EnemyHitRequests

    // effect templates, spawned as children of this object
    fc::TemplateRef highHitPrefab = nullptr;
    fc::TemplateRef blockedPrefab = nullptr;
    fc::TemplateRef specialHitPrefab = nullptr;
    fc::TemplateRef SparksPrefab = nullptr;

    void frameUpdate() override;

private:
    void spawn(fc::TemplateRef effect, const char* field);
};
