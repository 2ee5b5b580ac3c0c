// The spawner of the partner's dummy on the selection stage, inside the hub's second container.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class PartnerDummySpawner : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> spawningPartnerChar{false};   // request: spawn the partner's dummy
};
