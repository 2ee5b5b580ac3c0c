// A small stage for the projectile tests: a target published as the enemy's place, a hand to
// throw from, frames of a chosen length, and the frame count until a condition holds.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "TestWorld.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "staging/PrefabSpaceScript.h"

namespace effects_test {

class ProjectileBench : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        target = &world->createObject("EnemyPlace");
        target->transform().localPosition = fc::Vec3(0, 1, 0);
        hand = &world->createObject("Hand");
        hand->transform().localPosition = fc::Vec3(0, 1, 10);   // 10 units in front of the target
        PrefabSpaceScript::enemyPlace = target;
    }
    // The projectile's object, built under the hand with the component T (not yet begun).
    template <typename T>
    T& projectile(const char* name = "Shot") {
        auto& o = world->createObject(name, hand);
        shot = &o;
        return o.addComponent<T>();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world->frame(frameTime);
    }
    // Frames run until `done` holds (at most `maxFrames`); -1 when it never did.
    template <typename Pred>
    int framesUntil(Pred done, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            step();
            if (done()) return i;
        }
        return -1;
    }
    // What became of a template thrown from the main hero's right fist in the real scene, the
    // battle being staged by requestBattle({1, 2, 3}).
    struct SceneThrow {
        float startGap = 0;   // from the fist to the enemy's place
        float closest = 0;    // nearest it came to the enemy's place
        bool removed = false;
    };
    template <typename Pred>
    SceneThrow throwInScene(std::string_view templateName, int maxFrames, Pred battleReady) {
        content::buildScene(*world);   // its aim points replace the bench's target
        world->begin();
        content::requestBattle(*world, {1, 2, 3});
        frameTime = 1.0f / 30.0f;
        SceneThrow out;
        for (int i = 0; i < 900 && !battleReady(); ++i) step();
        EXPECT_TRUE(battleReady());
        fc::GameObject* fist = world->find("MainCharContainer")->findDescendant("FistR");
        if (!fist) {
            ADD_FAILURE() << "the hero has no right fist";
            return out;
        }
        const fc::Vec3 enemyAt = PrefabSpaceScript::enemyPlace->transform().position();
        shot = world->instantiate(templateName, fist);
        out.startGap = out.closest = glm::length(fist->transform().position() - enemyAt);
        for (int f = 0; f < maxFrames && shot; ++f) {
            step();
            if (shot) out.closest = std::min(out.closest, glm::length(shotPosition() - enemyAt));
        }
        out.removed = !shot;
        return out;
    }

    [[nodiscard]] fc::Vec3 shotPosition() const { return shot->transform().position(); }

    float frameTime = 1.0f / 60.0f;
    fc::GameObject* target = nullptr;
    fc::GameObject* hand = nullptr;
    fc::Ref<fc::GameObject> shot;
};

}   // namespace effects_test
