// The hit relay at the player's effect point: spawns the requested hit effect there in its next
// frame and clears the request.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"

class PTEMP : public fc::Component {
public:
    // class-wide requests, with their program-start values
    static inline fc::ClassWide<bool> highPlayerHit{false};      // the enemy's unblocked hit
    static inline fc::ClassWide<bool> playerBlock{false};        // the enemy's hit, blocked
    static inline fc::ClassWide<bool> specialPlayerHit{false};   // a killing or special hit on the player

    // effect templates, spawned as children of this object
    fc::TemplateRef highHitPrefab = nullptr;
    fc::TemplateRef blockedPrefab = nullptr;
    fc::TemplateRef specialHitPrefab = nullptr;

    void frameUpdate() override;

private:
    void spawn(fc::TemplateRef effect, const char* field);
};
