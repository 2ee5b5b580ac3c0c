// The partner's hit relay: shows the block effect at the partner on request.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"

class P2TEMP : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> partnerBlock{false};   // request: the block effect at the partner

    fc::TemplateRef blockedPrefab = nullptr;   // spawned as a child of this object

    void frameUpdate() override;
};
