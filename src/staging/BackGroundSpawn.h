// Adds a piece of scenery a few seconds after the scene comes up, once.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class BackGroundSpawn : public fc::Component {
public:
    fc::TemplateRef BackGround = nullptr;   // the scenery template
    float timeToSpawn = 3;                  // seconds after creation

    void created() override;

private:
    fc::Sequence spawnLater();
};
