// The hit relay at the enemy's effect point: spawns the requested hit effect there in its next
// frame and clears the request.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"

class XTEMP : public fc::Component {
public:
    // class-wide requests, with their program-start values
    static inline fc::ClassWide<bool> highEnemyHit{false};      // a good hit on the enemy
    static inline fc::ClassWide<bool> enemyBlock{false};        // the enemy blocked a bad attack
    static inline fc::ClassWide<bool> specialEnemyHit{false};   // a special's hit on the enemy
    static inline fc::ClassWide<bool> SparksOn{false};          // impact sparks
    static inline fc::ClassWide<bool> testAll{false};           // the viewer's test burst

    // effect templates, spawned as children of this object
    fc::TemplateRef highHitPrefab = nullptr;
    fc::TemplateRef blockedPrefab = nullptr;
    fc::TemplateRef specialHitPrefab = nullptr;
    fc::TemplateRef SparksPrefab = nullptr;

    void frameUpdate() override;

private:
    void spawn(fc::TemplateRef effect, const char* field);
};
