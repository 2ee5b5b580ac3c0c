// Publishes the battle's aim points (where the enemy, the main hero and the partner stand) for
// the projectiles and beams that fly between them.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class PrefabSpaceScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> EnemyDir;     // aim point at the enemy
    fc::Ref<fc::GameObject> playerDir;    // aim point at the main hero
    fc::Ref<fc::GameObject> partnerDir;   // aim point at the partner

    static inline fc::ClassWide<fc::Ref<fc::GameObject>> enemyPlace{};
    static inline fc::ClassWide<fc::Ref<fc::GameObject>> playerPlace{};
    static inline fc::ClassWide<fc::Ref<fc::GameObject>> partnerPlace{};

    void created() override;
};
