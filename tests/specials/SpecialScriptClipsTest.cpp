// The authored "Special" clips of the plain special move: every character's cues come in the order
// the move needs, and a clip played on a fighter runs the move from aura to hand-back.
#include <map>
#include <string>

#include "SpecialScriptFixture.h"
#include "battle/CharStatusScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/CharacterStats.h"
#include "content/FighterAnimation.h"
#include "content/FighterController.h"
#include "content/SceneParts.h"
#include "content/SpecialMoments.h"
#include "effects/AuraScript.h"
#include "platform/Animator.h"
#include "specials/SpecialScript.h"

namespace specials_test {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kPicks = 35;

// first time of each operation in the clip; -1 when absent
std::map<std::string, float> firstTimes(const fc::Clip& clip) {
    std::map<std::string, float> t;
    for (const auto& m : clip.moments)
        if (!t.count(m.operation)) t[m.operation] = m.time;
    return t;
}

void expectBefore(const std::map<std::string, float>& t, const char* first, const char* second) {
    const bool hasFirst = t.count(first) > 0, hasSecond = t.count(second) > 0;
    EXPECT_EQ(hasFirst, hasSecond) << first << " and " << second << " come in pairs";
    if (hasFirst && hasSecond) EXPECT_GE(t.at(second) - t.at(first), kFrame) << first << " before " << second;
}

TEST_F(SpecialScript, EveryCharactersClipKeepsTheRequiredOrder) {
    for (float authoredLength : {0.0f, 1.5f, 4.0f}) {   // 0: the controller has no "Special" yet
        for (int pick = 0; pick < kPicks; ++pick) {
            SCOPED_TRACE("pick " + std::to_string(pick) + ", clip " + std::to_string(authoredLength) + " s");
            fc::AnimatorController c;
            c.states.emplace_back("idle", fc::Clip{});
            if (authoredLength > 0) {
                fc::Clip special;
                special.length = authoredLength;
                c.states.emplace_back("Special", special);
            }
            content::addSpecialMoments(c, pick);
            const fc::Clip* clip = c.clip("Special");
            ASSERT_NE(clip, nullptr);
            EXPECT_FALSE(clip->loop);
            ASSERT_FALSE(clip->moments.empty());
            EXPECT_EQ(clip->moments.back().operation, "SpecialEnd") << "the hand-back is the last event";
            EXPECT_LE(clip->moments.back().time, clip->length);
            int hits = 0, ends = 0;
            for (const auto& m : clip->moments) {
                hits += m.operation == "SpecialHit";
                ends += m.operation == "SpecialEnd";
            }
            EXPECT_EQ(hits, 1);
            EXPECT_EQ(ends, 1);
            const auto t = firstTimes(*clip);
            expectBefore(t, "AuraOn", "AuraOff");
            expectBefore(t, "BeamOn", "BeamOff");
            expectBefore(t, "SpecialHit", "SpecialEnd");
        }
    }
}

TEST_F(SpecialScript, EveryCharacterGetsItsAuraAndTheBeamItsClipSwitches) {
    for (int pick = 0; pick < kPicks; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick));
        auto& body = world->createObject("body" + std::to_string(pick));
        content::addSpecialComponent(body, pick);
        auto* sp = body.getComponent<::SpecialScript>();
        ASSERT_NE(sp, nullptr);
        EXPECT_NE(sp->Aura, nullptr);
        fc::AnimatorController c;
        content::addSpecialMoments(c, pick);
        const bool beams = firstTimes(*c.clip("Special")).count("BeamOn") > 0;
        EXPECT_EQ(sp->SpeciumBeam.isEmpty(), !beams);
        if (beams) {
            EXPECT_FALSE(sp->SpeciumBeam->activeSelf()) << "the beam waits for BeamOn";
            EXPECT_EQ(sp->SpeciumBeam->parent(), &body);
        }
    }
    expectNoContentFaults();
}

// The authored characters themselves: every template's controller carries the cues in order
// inside its own "Special" clip, and every instance carries the special move with its aura.
TEST_F(SpecialScript, EveryAuthoredCharacterCarriesItsSpecialInOrder) {
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick));
        const auto controller = content::fighterController(pick);
        const fc::Clip* clip = controller->clip("Special");
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->loop);
        ASSERT_FALSE(clip->moments.empty());
        EXPECT_EQ(clip->moments.back().operation, "SpecialEnd");
        EXPECT_LE(clip->moments.back().time, clip->length);
        const auto t = firstTimes(*clip);
        expectBefore(t, "AuraOn", "AuraOff");
        expectBefore(t, "BeamOn", "BeamOff");
        expectBefore(t, "SpecialHit", "SpecialEnd");

        fc::GameObject* character = world->instantiate(content::characterStats(pick).templateName);
        ASSERT_NE(character, nullptr);
        auto* anim = character->getComponentInChildren<fc::Animator>(true);
        ASSERT_NE(anim, nullptr);
        auto* sp = anim->gameObject().getComponent<::SpecialScript>();
        ASSERT_NE(sp, nullptr) << "the special move sits beside the animator its clip calls";
        EXPECT_NE(sp->Aura, nullptr);
        EXPECT_EQ(sp->SpeciumBeam.isEmpty(), t.count("BeamOn") == 0);
        character->destroy();
        frames(1);
    }
    expectNoContentFaults();
}

// The main hero's special, played on its controller, runs every cue and hands the turn to the
// standing enemy; the aura and the beam are gone by the end.
TEST_F(SpecialScript, PlayedClipRunsTheMoveToItsHandBack) {
    for (int pick : {0, 1, 2}) {   // one of each style
        SCOPED_TRACE("pick " + std::to_string(pick));
        auto& container = world->createObject("heroContainer" + std::to_string(pick));
        container.addComponent<CharStatusScript>().StatusNumber = 1;
        auto& body = world->createObject("hero" + std::to_string(pick), &container);
        auto controller = std::make_shared<fc::AnimatorController>();
        fc::Clip idle;
        idle.loop = true;
        controller->states = {{"idle", idle}, {"Died", fc::Clip{}}};
        controller->defaultState = "idle";
        content::addSpecialMoments(*controller, pick);
        auto& anim = body.addComponent<fc::Animator>();
        anim.controller = controller;
        content::addSpecialComponent(body, pick);
        auto& enemy = world->createObject("enemy" + std::to_string(pick));
        auto& enemyAnim = enemy.addComponent<fc::Animator>();
        enemyAnim.controller = controller;
        world->begin();
        PlayerTurnScript::enemyAnim = &enemyAnim;
        HealthBarScript::eCurrentHealth = 500;
        HealthBarScript::spEnemyDamage = 100;
        PlayerTurnScript::prepareEnemyAttack = false;
        HealthBarScript::damSPE = false;
        frames(1);

        anim.play("Special");
        const int clipFrames = static_cast<int>(controller->clip("Special")->length * 30) + 2;
        bool auraSeen = false;
        for (int i = 0; i < clipFrames && !PlayerTurnScript::prepareEnemyAttack; ++i) {
            frames(1);
            auraSeen = auraSeen || body.getComponentInChildren<AuraScript>() != nullptr;
        }
        EXPECT_TRUE(HealthBarScript::damSPE);
        EXPECT_TRUE(PlayerTurnScript::prepareEnemyAttack);
        EXPECT_TRUE(auraSeen);
        frames(6);
        EXPECT_EQ(body.getComponentInChildren<AuraScript>(), nullptr);
        auto* sp = body.getComponent<::SpecialScript>();
        if (!sp->SpeciumBeam.isEmpty()) EXPECT_FALSE(sp->SpeciumBeam->activeSelf());
        EXPECT_FALSE(sp->KillBeamTrue);
    }
    expectNoContentFaults();
}

}  // namespace specials_test
