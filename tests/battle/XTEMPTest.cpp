// The enemy's hit relay: each request spawns its effect once, as a child at the relay, in the
// relay's next frame; the effects remove themselves; and through the authored battle a punch that
// lands shows its effect on the enemy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "battle/PTEMP.h"
#include "battle/PlayerTurnScript.h"
#include "battle/XTEMP.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Animator.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/Ui.h"

namespace relays {

// Names of the relay object's children, in order.
inline std::vector<std::string> childNames(const fc::GameObject& o) {
    // Comparing the returned list with an expected one checks the number of effects and their
    // order as well as their names.
    std::vector<std::string> out;
    for (const fc::GameObject* c : o.children()) out.push_back(c->name);
    return out;
}

class XTEMP : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The templates have to be registered before lone() looks them up by name.
        content::registerTemplates();
    }
    // A lone relay with the authored effects, begun.
    void lone() {
        fc::GameObject& o = world->createObject("EnemySide");
        // The relay stands away from the origin so that an effect spawned at the world's origin
        // would fail the position check.
        o.transform().localPosition = fc::Vec3(2, 1.1f, 0);
        relay = &o.addComponent<::XTEMP>();
        relay->highHitPrefab = fc::Templates::find("HitSpark");
        relay->blockedPrefab = fc::Templates::find("BlockFlash");
        relay->specialHitPrefab = fc::Templates::find("SpecialHitBurst");
        relay->SparksPrefab = fc::Templates::find("ImpactSparks");
        point = &o;
        world->begin();
        frames(1);
    }
    // The authored scene instead, begun.
    void authored() {
        content::buildScene(*world);
        world->begin();
    }
    // A missing name records a failure and yields an empty placeholder, so the caller gets a
    // usable reference; components looked up on it still need a null check.
    fc::GameObject& object(const char* name) {
        fc::GameObject* o = world->find(name);
        if (!o) {
            ADD_FAILURE() << "the scene has no object named " << name;
            return world->createObject("missing");
        }
        return *o;
    }
    fc::GameObject* point = nullptr;
    ::XTEMP* relay = nullptr;
};

TEST_F(XTEMP, EachRequestSpawnsItsEffectOnceAtTheRelayAndTheEffectRemovesItself) {
    lone();
    struct Row {
        // A pointer to the class-wide flag lets one loop raise each request and read it back.
        fc::ClassWide<bool>* request;
        const char* effect;
    };
    const Row rows[] = {{&::XTEMP::highEnemyHit, "HitSpark"},
                        {&::XTEMP::enemyBlock, "BlockFlash"},
                        {&::XTEMP::specialEnemyHit, "SpecialHitBurst"},
                        {&::XTEMP::SparksOn, "ImpactSparks"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.effect);
        *row.request = true;
        frames(1);
        EXPECT_FALSE(row.request->get());
        // The exact list also shows that the previous row's effect has gone. It is an ASSERT
        // because front() on an empty list is undefined.
        ASSERT_EQ(childNames(*point), std::vector<std::string>{row.effect});
        fc::GameObject* effect = point->children().front();
        EXPECT_NEAR(glm::distance(effect->transform().position(), point->transform().position()), 0, 1e-4f);
        EXPECT_NE(effect->getComponentInChildren<fc::ParticleEffect>(), nullptr);
        EXPECT_NE(effect->getComponentInChildren<fc::MeshRenderer>(), nullptr);
        frames(3);
        EXPECT_EQ(point->children().size(), 1u) << "spawned again without a new request";
        // The Ref can be asked whether the object still exists; the raw pointer cannot, and must
        // not be used once the effect has removed itself.
        fc::Ref<fc::GameObject> spawned(effect);
        // gone within two seconds of game time, and nothing in its place
        for (int i = 0; i < 60 && spawned; ++i) frames(1);
        EXPECT_FALSE(spawned);
        EXPECT_TRUE(point->children().empty());
        world->setTimeScale(1);   // the special burst slows the game for a moment
    }
    expectNoContentFaults();
}

TEST_F(XTEMP, TwoDifferentRequestsInOneFrameSpawnTwoAndARepeatedRequestSpawnsOne) {
    lone();
    ::XTEMP::highEnemyHit = true;
    ::XTEMP::SparksOn = true;
    ::XTEMP::highEnemyHit = true;   // raised twice before the relay's frame
    frames(1);
    // A request is a flag and not a count, so the second raise of highEnemyHit adds nothing.
    EXPECT_EQ(childNames(*point), (std::vector<std::string>{"HitSpark", "ImpactSparks"}));
    frames(1);
    EXPECT_EQ(point->children().size(), 2u);
}

TEST_F(XTEMP, TestBurstShowsAHitABlockAndSparksOnTheFollowingFrame) {
    lone();
    ::XTEMP::testAll = true;
    frames(1);
    EXPECT_FALSE(::XTEMP::testAll);
    EXPECT_TRUE(point->children().empty());
    // testAll spawns nothing itself: its frame only raises three ordinary requests, and the next
    // frame serves them. The special hit is not among them.
    EXPECT_TRUE(::XTEMP::highEnemyHit && ::XTEMP::enemyBlock && ::XTEMP::SparksOn);
    frames(1);
    EXPECT_EQ(childNames(*point), (std::vector<std::string>{"HitSpark", "BlockFlash", "ImpactSparks"}));
    EXPECT_FALSE(::XTEMP::highEnemyHit || ::XTEMP::enemyBlock || ::XTEMP::SparksOn);
}

TEST_F(XTEMP, ARequestWithoutItsTemplateIsAContentFaultAndIsStillCleared) {
    lone();
    relay->SparksPrefab = nullptr;
    ::XTEMP::SparksOn = true;
    frames(1);
    // The flag has to drop even though nothing could be spawned; left up, it would ask again on
    // the next frame.
    EXPECT_FALSE(::XTEMP::SparksOn);
    EXPECT_TRUE(point->children().empty());
    EXPECT_EQ(world->log().contentFaultCount(), 1);
}

TEST_F(XTEMP, HitsReadWarmBlocksReadBlueAndSpecialHitsAreBigger) {
    lone();
    ::XTEMP::highEnemyHit = true;
    ::XTEMP::enemyBlock = true;
    ::XTEMP::specialEnemyHit = true;
    frames(1);
    // The three children are indexed below as hit, block and special, so the count must hold
    // before any of them is read.
    ASSERT_EQ(point->children().size(), 3u);
    auto sparks = [&](int i) { return point->children()[i]->getComponent<fc::ParticleEffect>(); };
    const fc::Vec4 hit = sparks(0)->color, block = sparks(1)->color;
    // Only the balance between channels is checked, so the exact tints can change as long as hits
    // lean to red and green and blocks to blue.
    EXPECT_GT(hit.r, hit.b);
    EXPECT_GT(hit.g, hit.b);
    EXPECT_GT(block.b, block.r);
    // Size times spread stands for how large a burst looks, so either factor may shrink if the
    // other makes up for it.
    EXPECT_GT(sparks(2)->size * sparks(2)->spread, sparks(0)->size * sparks(0)->spread);
    EXPECT_GT(sparks(2)->rate, sparks(0)->rate);
}

TEST_F(XTEMP, APunchThatLandsInTheAuthoredBattleShowsItsEffectOnTheEnemyOnly) {
    authored();
    content::requestBattle(*world, {1, 2, 3});
    // Waiting for waitForAttack as well as the player's attack state means the tap arrives when an
    // attack is awaited. enemyAnim has to be set because it is dereferenced further down. The
    // limit of 1800 frames is 60 s.
    ASSERT_TRUE(runUntil(
        [] {
            return PlayerTurnScript::Gamestarted && PlayerTurnScript::playState == PlayState::kPlayerAttack &&
                   PlayerTurnScript::enemyAnim.get() && PlayerTurnScript::waitForAttack;
        },
        1800));
    frames(1);
    fc::GameObject& enemySide = object("EnemyHitPoint");
    fc::GameObject& playerSide = object("PlayerHitPoint");
    // With nothing here before the tap, the effect found afterwards can be put down to the punch.
    ASSERT_TRUE(enemySide.children().empty());
    auto* red = object("RedButton").getComponent<fc::Widget>();
    ASSERT_NE(red, nullptr);
    world->input().queueTap(red->screenCentre());
    ASSERT_TRUE(runUntil([&] { return !enemySide.children().empty(); }, 120)) << "no effect on the enemy";
    ASSERT_EQ(enemySide.children().size(), 1u);
    const fc::GameObject& effect = *enemySide.children().front();
    // a good hit sparks, a bad one the enemy blocks
    const bool blocked = PlayerTurnScript::enemyAnim->isInState("Block");
    EXPECT_EQ(effect.name, blocked ? "BlockFlash" : "HitSpark");
    const fc::Vec3 enemyAt = object("Enemy1CharContainer").transform().position();
    // The effect has to be within 0.6 of the enemy sideways and above 0.5 in height, so one left
    // at floor level would fail.
    EXPECT_LT(std::abs(effect.transform().position().x - enemyAt.x), 0.6f);
    EXPECT_GT(effect.transform().position().y, 0.5f);
    EXPECT_TRUE(playerSide.children().empty());
    fc::Ref<fc::GameObject> spawned(enemySide.children().front());
    EXPECT_TRUE(runUntil([&] { return !spawned; }, 60)) << "the effect stayed";
    expectNoContentFaults();
}

TEST_F(XTEMP, ASpecialHitInTheAuthoredBattleBurstsOnTheEnemyWithAShortSlowMotion) {
    authored();
    content::requestBattle(*world, {1, 2, 3});
    // No waitForAttack here: the request is raised directly, without a tap.
    ASSERT_TRUE(runUntil(
        [] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::playState == PlayState::kPlayerAttack; }, 1800));
    fc::GameObject& enemySide = object("EnemyHitPoint");
    // The scale must be 1 beforehand, or the 0.5 below would not prove that the burst caused the
    // slowdown.
    ASSERT_FLOAT_EQ(world->timeScale(), 1);
    ::XTEMP::specialEnemyHit = true;
    frames(1);
    ASSERT_EQ(childNames(enemySide), std::vector<std::string>{"SpecialHitBurst"});
    fc::Ref<fc::GameObject> burst(enemySide.children().front());
    EXPECT_FLOAT_EQ(world->timeScale(), 0.5f);
    // Fourteen frames are about 0.47 s of real time, and the half speed has to end within them.
    // The burst may outlast it, so its removal gets a wait of its own.
    frames(14);
    EXPECT_FLOAT_EQ(world->timeScale(), 1);
    EXPECT_TRUE(runUntil([&] { return !burst; }, 60)) << "the burst stayed";
    expectNoContentFaults();
}

}   // namespace relays
