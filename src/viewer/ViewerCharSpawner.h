// On the gallery's rotator: instantiates the character of the chosen viewer slot into the rotator
// at the end of the frame it appears in, and removes the rotator with its character when the
// partner screen hands the pair over to the battle.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class ViewerCharSpawner : public fc::Component {
public:
    // character templates of viewer slots 1..32 (scene data)
    fc::TemplateRef CharSpawn1 = nullptr, CharSpawn2 = nullptr, CharSpawn3 = nullptr, CharSpawn4 = nullptr;
    fc::TemplateRef CharSpawn5 = nullptr, CharSpawn6 = nullptr, CharSpawn7 = nullptr, CharSpawn8 = nullptr;
    fc::TemplateRef CharSpawn9 = nullptr, CharSpawn10 = nullptr, CharSpawn11 = nullptr, CharSpawn12 = nullptr;
    fc::TemplateRef CharSpawn13 = nullptr, CharSpawn14 = nullptr, CharSpawn15 = nullptr, CharSpawn16 = nullptr;
    fc::TemplateRef CharSpawn17 = nullptr, CharSpawn18 = nullptr, CharSpawn19 = nullptr, CharSpawn20 = nullptr;
    fc::TemplateRef CharSpawn21 = nullptr, CharSpawn22 = nullptr, CharSpawn23 = nullptr, CharSpawn24 = nullptr;
    fc::TemplateRef CharSpawn25 = nullptr, CharSpawn26 = nullptr, CharSpawn27 = nullptr, CharSpawn28 = nullptr;
    fc::TemplateRef CharSpawn29 = nullptr, CharSpawn30 = nullptr, CharSpawn31 = nullptr, CharSpawn32 = nullptr;

    static constexpr float kRemovalDelay = 0.2f;   // seconds between the request and the removal

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> destroyingTheViewerCharacter{false};   // request: remove the rotator

    void becameActive() override;
    void afterFrameUpdate() override;

    // CharSpawn k, for k from 1 to 32; a stand-in reads empty outside.
    [[nodiscard]] fc::TemplateRef& charSpawn(int slot);

private:
    fc::Sequence spawnChosenCharacter();
    fc::Sequence removeRotator();
};
