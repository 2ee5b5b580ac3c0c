// The battle stage's spawner. On request it instantiates the chosen stage template as its child;
// every frame it keeps the stage at the origin, or pulled back along z while a view that wants
// the stage closer is showing.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class StageSpawn : public fc::Component {
public:
    static inline fc::ClassWide<bool> spawningStage{false};              // request: spawn the stage
    static inline fc::ClassWide<fc::TemplateRef> StagePrefab{nullptr};   // the chosen stage template
    static inline fc::ClassWide<bool> moveStage{false};                  // the stage sits at z = -9

    void frameUpdate() override;

private:
    fc::Ref<fc::GameObject> curStage;   // the spawned stage
};
