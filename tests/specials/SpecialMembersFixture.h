// The real character templates standing in the four role containers (1 hero, 2 partner, 3 enemy,
// 4 waiting enemy, 5 a selection dummy), without the rest of the battle, so every request a
// special raises stays visible. Keyed moments are called by name, as a clip calls them.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "battle/CharStatusScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/CharacterStats.h"
#include "content/Scene.h"
#include "platform/Animator.h"
#include "platform/Operations.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"
#include "staging/PrefabSpaceScript.h"

namespace members_test {

using HB = HealthBarScript;
using PT = PlayerTurnScript;

class SpecialMove : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::registerTemplates();
        world->begin();
        PT::playState = PlayState::kNoBattle;   // before the battle: the waiting enemy stays
        // the aim points the flying effects head for
        PrefabSpaceScript::enemyPlace = &world->createObject("enemyPlace");
        PrefabSpaceScript::enemyPlace->transform().localPosition = fc::Vec3(2, 1, 0);
        PrefabSpaceScript::playerPlace = &world->createObject("playerPlace");
        PrefabSpaceScript::partnerPlace = &world->createObject("partnerPlace");
    }
    // Puts character `pick` in a fresh container of `role` and lets it learn its role.
    fc::GameObject& stand(int pick, int role) {
        auto& container = world->createObject("container" + std::to_string(role) + "_" + std::to_string(pick));
        container.addComponent<CharStatusScript>().StatusNumber = role;
        fc::GameObject* c = world->instantiate(content::characterStats(pick).templateName, &container);
        frames(15);   // the fighter reads its container 0.4 s after it appears
        return *c;
    }
    // Stands a sparring drone in roles 1..3 so the battle's controllers are there.
    void standTheOthers() {
        PT::mainAnim = stand(0, 1).getComponent<fc::Animator>();
        PT::partnerAnim = stand(0, 2).getComponent<fc::Animator>();
        PT::enemyAnim = stand(0, 3).getComponent<fc::Animator>();
    }
    static void call(fc::GameObject& character, const char* operation) {
        EXPECT_GT(fc::Operations::invokeOn(character, operation), 0) << operation << " reaches nobody";
    }
    static ::SpecialMove& moveOf(fc::GameObject& character) { return *character.getComponent<::SpecialMove>(); }
};

}   // namespace members_test
