// A small battle stage for the fighter tests: role containers with one character each (animator,
// statistics, fighter controller, a mesh child), the turn controller's animator references
// pointed at them, and frames of 1/30 s. Used inside plain TESTs so that the suite names can be
// the class names.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestWorld.h"
#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Render.h"
#include "platform/World.h"

namespace fightertest {

// Every state a fighter's controller has; one second each, "idle" looping, no keyed moments.
inline std::shared_ptr<fc::AnimatorController> plainController() {
    auto c = std::make_shared<fc::AnimatorController>();
    c->name = "plain";
    for (const char* s :
         {"idle",         "Fist1",   "Fist2",    "Fist3",   "Kick1",      "Kick2",     "Kick3", "Energy1",
          "Energy2",      "Energy3", "GetHit",   "GetHitB", "GetHitC",    "Block",     "Died",  "Taunt",
          "SpecialTaunt", "Special", "newEnter", "Run",     "PowerBuild", "Drop Idle", "Attack"}) {
        fc::Clip clip;
        clip.length = 1;
        clip.loop = std::string(s) == "idle";
        c->states.emplace_back(s, clip);
    }
    c->defaultState = "idle";
    c->parameters = {{"EnemyNormalAttack", false}, {"isDead", false}};
    c->transitions = {{"idle", "Attack", {{"EnemyNormalAttack", true}}, false}};
    return c;
}

struct Fighter {
    fc::GameObject* container = nullptr;
    fc::GameObject* object = nullptr;
    fc::Animator* anim = nullptr;
    PlayerStat* stat = nullptr;
    PlayerScript* script = nullptr;
    fc::MeshRenderer* mesh = nullptr;
};

class Stage {
public:
    Stage() { world = std::make_unique<fc::World>(); }
    ~Stage() { world.reset(); }

    // A character standing in a container of `role`.
    Fighter& fighter(int role, const std::string& name = "fighter") {
        auto f = std::make_unique<Fighter>();
        f->container = &world->createObject("container" + std::to_string(role));
        f->container->addComponent<CharStatusScript>().StatusNumber = role;
        f->object = &world->createObject(name, f->container);
        f->anim = &f->object->addComponent<fc::Animator>();
        f->anim->controller = plainController();
        f->stat = &f->object->addComponent<PlayerStat>();
        f->stat->Name = name;
        f->script = &f->object->addComponent<PlayerScript>();
        auto& meshObj = world->createObject("mesh", f->object);
        f->mesh = &meshObj.addComponent<fc::MeshRenderer>();
        f->script->meshObject = &meshObj;
        fighters.push_back(std::move(f));
        return *fighters.back();
    }
    // The usual three on stage, each looked up by the turn controller's references.
    void pointTurnControllerAt(Fighter* main, Fighter* partner, Fighter* enemy) {
        if (main) PlayerTurnScript::mainAnim = fc::Ref<fc::Animator>(main->anim);
        if (partner) PlayerTurnScript::partnerAnim = fc::Ref<fc::Animator>(partner->anim);
        if (enemy) PlayerTurnScript::enemyAnim = fc::Ref<fc::Animator>(enemy->anim);
    }
    void begin() { world->begin(); }
    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    // Past the role lookup (0.4 s) and the publishing (0.2 s later).
    void settle() { frames(24); }

    std::unique_ptr<fc::World> world;
    std::vector<std::unique_ptr<Fighter>> fighters;
};

}   // namespace fightertest
