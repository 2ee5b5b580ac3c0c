// Three followers that stand where the main hero's, the partner's and the enemy's tracked bones
// are, so cameras and effects can aim at a fighter without knowing which template it is.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class TrackerFolder : public fc::Component {
public:
    fc::Ref<fc::GameObject> TrackerA;   // follows the main hero
    fc::Ref<fc::GameObject> TrackerB;   // follows the partner
    fc::Ref<fc::GameObject> TrackerC;   // follows the enemy

    // the fighters' tracked bones, published by their bone trackers
    static inline fc::ClassWide<fc::Ref<fc::GameObject>> PlayerPosition{};
    static inline fc::ClassWide<fc::Ref<fc::GameObject>> PartnerPosition{};
    static inline fc::ClassWide<fc::Ref<fc::GameObject>> EnemyPosition{};

    void frameUpdate() override;

private:
    fc::Ref<fc::GameObject> TrackerAPos;
    fc::Ref<fc::GameObject> TrackerBPos;
    fc::Ref<fc::GameObject> TrackerCPos;
};
