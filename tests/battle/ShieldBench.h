// The two authored shield screens on their own, with animators for the main hero and the enemy,
// stepped in frames of 1/30 s; taps go through the input queue to the real tap targets.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestWorld.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"
#include "content/BattleScreens.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace shieldtest {

inline std::shared_ptr<fc::AnimatorController> fighterController() {
    auto c = std::make_shared<fc::AnimatorController>();
    c->name = "bench";
    for (const char* s : {"idle", "Special", "Attack"}) {
        fc::Clip clip;
        clip.length = 1;
        clip.loop = true;
        c->states.emplace_back(s, clip);
    }
    c->defaultState = "idle";
    c->parameters = {{"EnemyNormalAttack", false}, {"isDead", false}};
    return c;
}

class ShieldBench {
public:
    explicit ShieldBench(int enemyLevel = 3) {
        world = std::make_unique<fc::World>();
        HealthBarScript::enemyLevel = enemyLevel;
        for (auto* anim : {&hero, &enemy}) {
            fc::GameObject& o = world->createObject(anim == &hero ? "hero" : "enemy");
            *anim = &o.addComponent<fc::Animator>();
            (*anim)->controller = fighterController();
        }
        PlayerTurnScript::mainAnim = fc::Ref<fc::Animator>(hero);
        PlayerTurnScript::enemyAnim = fc::Ref<fc::Animator>(enemy);
        fc::GameObject& canvas = content::buildShieldCanvas(*world);
        normal = &content::buildNormalShield(*world, canvas);
        special = &content::buildSpecialShield(*world, canvas);
        world->begin();
        frames(1);
    }
    ~ShieldBench() { world.reset(); }

    // What the turn controller does to open the normal shield, then the enemy clip's first keyed
    // moment sending the halves in.
    void openNormalShield() {
        object("ShieldScreen").setActive(true);
        ShieldPrepareScript::PreparingShield = true;
        frames(1);
    }
    void sendHalvesIn() {
        frames(3);   // the enemy's clip winds up in slow motion
        ShieldPrepareScript::goShieldGo = true;
        ShieldPrepareScript::waitingForReaction = false;
        world->setTimeScale(1);
    }

    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    template <typename Pred>
    bool runUntil(Pred done, int maxFrames) {
        return runFramesUntil(*world, done, maxFrames);
    }
    // A tap on the named widget, delivered by the next frame.
    void tapAndStep(const std::string& name) {
        world->input().queueTap(object(name).getComponent<fc::Widget>()->screenCentre());
        frames(1);
    }
    fc::GameObject& object(const std::string& name) {
        fc::GameObject* o = world->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? *o : world->createObject("missing " + name);
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    int contentFaults() const { return world->log().contentFaultCount(); }

    std::unique_ptr<fc::World> world;
    fc::Animator* hero = nullptr;
    fc::Animator* enemy = nullptr;
    ShieldPrepareScript* normal = nullptr;
    ShieldSpecial* special = nullptr;
};

}   // namespace shieldtest
