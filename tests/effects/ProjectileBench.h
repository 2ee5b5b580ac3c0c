// A small stage for the projectile tests: a target published as the enemy's place, a hand to
// throw from, frames of a chosen length, and the frame count until a condition holds.
#pragma once
#include <gtest/gtest.h>

#include "TestWorld.h"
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
    [[nodiscard]] fc::Vec3 shotPosition() const { return shot->transform().position(); }

    float frameTime = 1.0f / 60.0f;
    fc::GameObject* target = nullptr;
    fc::GameObject* hand = nullptr;
    fc::Ref<fc::GameObject> shot;
};

}  // namespace effects_test
