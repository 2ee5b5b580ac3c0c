// Adds a background chamber shortly after each activation (every activation adds another copy).
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class ChamberSpawner : public fc::Component {
public:
    fc::TemplateRef BackGround = nullptr;   // the chamber template
    float timeToSpawn = 0.1f;               // seconds after activation

    void becameActive() override;

private:
    fc::Sequence spawnLater();
};
