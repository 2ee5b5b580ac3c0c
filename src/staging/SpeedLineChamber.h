// Marks that the speed-line chamber is shown.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Render.h"

class SpeedLineChamber : public fc::Component {
public:
    fc::Ref<fc::GameObject> MainLight;

    static inline fc::ClassWide<bool> SpeedLineIsTrue{false};   // the chamber is shown

    void becameActive() override;
    void becameInactive() override;

private:
    fc::Ref<fc::Light> mainLight;
};
