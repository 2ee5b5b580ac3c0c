// On every stage template: the stage removes itself when the fighters are cleared away.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class StageDestroy : public fc::Component {
public:
    void frameUpdate() override;

private:
    fc::Sequence removeStage();
    bool removing_ = false;
};
