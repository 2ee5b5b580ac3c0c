// The hit relay at the player's effect point: spawns the requested hit effect there in its next
// frame and clears the request.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"
#include "signals/PlayerHitRequests.h"

class PTEMP : public fc::Component, public PlayerHitRequests {
public:
    // class-wide requests, with their program-start values
    // its class-wide requests: PlayerHitRequests

    // effect templates, spawned as children of this object
    fc::TemplateRef highHitPrefab = nullptr;
    fc::TemplateRef blockedPrefab = nullptr;
    fc::TemplateRef specialHitPrefab = nullptr;

    void frameUpdate() override;

private:
    void spawn(fc::TemplateRef effect, const char* field);
};
