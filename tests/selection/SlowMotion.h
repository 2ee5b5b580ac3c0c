// The battle overlays' slow motion is tested on three fighters' animation controllers made by
// hand, published in the turn controller's fields, and an overlay object that starts hidden.
#pragma once
#include <utility>

#include "TestWorld.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Animator.h"

namespace slowtest {

class SlowMotion : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (auto [name, field] :
             {std::pair{"Hero", &PlayerTurnScript::mainAnim}, std::pair{"Partner", &PlayerTurnScript::partnerAnim},
              std::pair{"Enemy", &PlayerTurnScript::enemyAnim}})
            *field = &world->createObject(name).addComponent<fc::Animator>();
        overlay = &world->createObject("Overlay");
        overlay->setActive(false);
        world->begin();
    }
    static float speedOf(fc::ClassWide<fc::Ref<fc::Animator>>& anim) { return anim.get()->speed; }
    fc::GameObject* overlay = nullptr;
};

}   // namespace slowtest
