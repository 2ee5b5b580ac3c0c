// The four fighters of the special-move tests, each in its role container (1 hero, 2 partner,
// 3 enemy, 4 waiting enemy) with an animator and the plain special move. The battle's other
// components are absent, so every request a special raises stays visible.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "app/SoundManager.h"
#include "battle/CharStatusScript.h"
#include "battle/CombinationAttack.h"
#include "battle/HealthBarScript.h"
#include "battle/PTEMP.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "battle/XTEMP.h"
#include "content/Scene.h"
#include "effects/AuraScript.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/Templates.h"
#include "specials/SpecialScript.h"
#include "staging/CameraControl.h"

namespace specials_test {

using HB = HealthBarScript;
using PT = PlayerTurnScript;

inline std::shared_ptr<fc::AnimatorController> fighterController() {
    auto c = std::make_shared<fc::AnimatorController>();
    fc::Clip idle;
    idle.length = 1;
    idle.loop = true;
    fc::Clip died;
    died.length = 1;
    fc::Clip special;
    special.length = 2;
    c->states = {{"idle", idle}, {"Died", died}, {"Special", special}};
    c->defaultState = "idle";
    return c;
}

inline void registerTestAura() {
    if (fc::Templates::find("TestAura")) return;
    fc::Templates::add("TestAura", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
        auto& o = w.createObject("TestAura", parent);
        o.transform().localPosition = fc::Vec3(0, 3, 0);   // the template's own offset
        o.addComponent<AuraScript>();
        return o;
    });
}

// A snapshot of every request and shared value a special writes, to prove a role did nothing.
struct Requests {
    bool damSPE, damSPP, enemyTargetCam, playerTargetCam, attCam, mainCam, camChange, enemyHit, playerHit;
    bool prepareEnemy, backToPlayer, enemyDie, changeEnemy, youLosing, showBar, gameNotOver;
    bool playerMesh, enemyMesh, partnerHidden, destroyPartner;
    int dieE, dieP, result;
    static Requests now() {
        return {HB::damSPE,
                HB::damSPP,
                CameraControl::enemyTargetCamOn,
                CameraControl::playerTargetCamOn,
                CameraControl::attCamOn,
                CameraControl::mainCamOn,
                CameraControl::camChangeNow,
                XTEMP::specialEnemyHit,
                PTEMP::specialPlayerHit,
                PT::prepareEnemyAttack,
                PT::backToPlayerAttack,
                HB::EnemyDieScreen,
                HB::changeEnemy,
                HB::YouLosing,
                HB::showHealthBar,
                PT::gameNotOver,
                PT::playerMeshEnabled,
                PT::enemy1MeshEnabled,
                PT::partnerMeshDisabled,
                PlayerScript::destroyPartner,
                HB::dieReasonE,
                HB::dieReasonP,
                PT::gameResult};
    }
    bool operator==(const Requests&) const = default;
};

class SpecialScript : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::registerTemplates();
        registerTestAura();
        for (int role = 1; role <= 4; ++role) {
            auto& container = world->createObject("container" + std::to_string(role));
            container.addComponent<CharStatusScript>().StatusNumber = role;
            auto& body = world->createObject("fighter" + std::to_string(role), &container);
            auto& anim = body.addComponent<fc::Animator>();
            anim.controller = fighterController();
            auto& sp = body.addComponent<::SpecialScript>();
            sp.Aura = fc::Templates::find("TestAura");
            auto& beam = world->createObject("beam" + std::to_string(role), &body);
            beam.setActive(false);
            sp.SpeciumBeam = &beam;
            specials_[role] = &sp;
            animators_[role] = &anim;
        }
        world->begin();
        PT::mainAnim = animators_[1];
        PT::partnerAnim = animators_[2];
        PT::enemyAnim = animators_[3];
        frames(1);   // the specials find their controllers and read their roles
    }
    // Swaps the four fighters for the authored scene in a fresh world seeded `seed`, with the
    // update order shuffled as in soak runs.
    void useAuthoredScene(std::uint64_t seed) {
        world.reset();
        world = frontend::makeGameWorld(seed, true);
        for (auto*& s : specials_) s = nullptr;
        for (auto*& a : animators_) a = nullptr;
    }
    ::SpecialScript& special(int role) { return *specials_[role]; }
    fc::Animator& anim(int role) { return *animators_[role]; }

    ::SpecialScript* specials_[5]{};
    fc::Animator* animators_[5]{};
};

}   // namespace specials_test
