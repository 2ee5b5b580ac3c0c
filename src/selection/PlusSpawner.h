// Beside the countdown: shows a sign for the seconds a combo hit adds, each time one lands.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"

class PlusSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;   // the sign template

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> addTime{false};   // request: show the sign

    // lifecycle
    void frameUpdate() override;
};
