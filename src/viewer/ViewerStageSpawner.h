// Where the gallery's stage stands: spawns the stage template the main-hero screen puts in
// `StagePrefabX` each time that screen asks. The first stage of a run also has the battle's hit
// relay play each of its hit effects once.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"

class ViewerStageSpawner : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> spawningViewerStage{false};         // request: spawn StagePrefabX
    static inline fc::ClassWide<fc::TemplateRef> StagePrefabX{nullptr};   // the stage template to spawn

    void frameUpdate() override;

private:
    bool testisfalse = true;   // the first spawn has not happened yet
};
