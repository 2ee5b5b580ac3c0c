// On the gallery's stage template: the stage removes itself at the end of the frame in which it
// is asked to (before the main-hero screen spawns the next one, and when the pair goes to battle).
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

class ViewerStageScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> ViewerStageDestroyer{false};   // request: remove the stage

    void frameUpdate() override;

private:
    fc::Sequence removeStage();
};
