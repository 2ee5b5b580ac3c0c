// The player's hit relay: each request spawns its effect once, as a child at the relay, in the
// relay's next frame, and the effect removes itself; through the authored battle the enemy's
// unblocked attack shows its effect on the main hero.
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
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/Ui.h"

namespace relays {
namespace {

// Checks the player's relay at two levels. Two tests place a single relay in an empty world, raise
// its class-wide requests and compare the names of its children, in order, with the expected
// effects. The third builds the authored scene, plays until the hero may attack, punches once and
// waits for the enemy's answer to reach the hero's relay. A request is raised first and the effect
// looked for after a frame, because the relay acts in its own frame.
std::vector<std::string> namesBelow(const fc::GameObject& o) {
    std::vector<std::string> out;
    for (const fc::GameObject* c : o.children()) out.push_back(c->name);
    return out;
}

}   // namespace

class PTEMP : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::registerTemplates();
    }
    // Called by the tests that need the relay alone; the authored battle brings its own relays, so
    // that test leaves this out.
    void lone() {
        fc::GameObject& o = world->createObject("PlayerSide");
        o.transform().localPosition = fc::Vec3(-2, 1.1f, 0);
        auto& relay = o.addComponent<::PTEMP>();
        relay.highHitPrefab = fc::Templates::find("HitSpark");
        relay.blockedPrefab = fc::Templates::find("BlockFlash");
        relay.specialHitPrefab = fc::Templates::find("SpecialHitFlash");
        point = &o;
        world->begin();
        // Lets the relay start before the first request is raised.
        frames(1);
    }
    fc::GameObject* point = nullptr;
};

TEST_F(PTEMP, EachRequestSpawnsItsEffectOnceAtTheRelayAndTheEffectRemovesItself) {
    lone();
    struct Row {
        // Points at the class-wide flag itself, so one loop can raise and read back the three
        // different requests.
        fc::ClassWide<bool>* request;
        const char* effect;
    };
    const Row rows[] = {{&::PTEMP::highPlayerHit, "HitSpark"},
                        {&::PTEMP::playerBlock, "BlockFlash"},
                        {&::PTEMP::specialPlayerHit, "SpecialHitFlash"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.effect);
        *row.request = true;
        frames(1);
        EXPECT_FALSE(row.request->get());
        ASSERT_EQ(namesBelow(*point), std::vector<std::string>{row.effect});
        // Taken while the effect exists; it turns empty on removal, whereas a plain pointer would
        // be left dangling.
        fc::Ref<fc::GameObject> effect(point->children().front());
        EXPECT_NEAR(glm::distance(effect->transform().position(), point->transform().position()), 0, 1e-4f);
        // Three frames without a new request: a relay that failed to clear its flag would have
        // added more children by now.
        frames(3);
        EXPECT_EQ(point->children().size(), 1u) << "spawned again without a new request";
        EXPECT_TRUE(runUntil([&] { return !effect; }, 60)) << "the effect stayed";
        EXPECT_TRUE(point->children().empty());
        EXPECT_FLOAT_EQ(world->timeScale(), 1) << "the player's side never slows the game";
    }
    expectNoContentFaults();
}

TEST_F(PTEMP, AllThreeRequestsInOneFrameSpawnThreeAndARepeatedOneSpawnsOnce) {
    lone();
    ::PTEMP::specialPlayerHit = true;
    ::PTEMP::highPlayerHit = true;
    ::PTEMP::playerBlock = true;
    ::PTEMP::highPlayerHit = true;
    frames(1);
    // The order is hit, block, special although the special was requested first, so it follows the
    // relay's own sequence and not that of the requests. The high hit was raised twice and appears
    // once.
    EXPECT_EQ(namesBelow(*point), (std::vector<std::string>{"HitSpark", "BlockFlash", "SpecialHitFlash"}));
    frames(1);
    EXPECT_EQ(point->children().size(), 3u);
}

TEST_F(PTEMP, TheEnemysUnblockedAttackInTheAuthoredBattleShowsItsEffectOnTheHero) {
    content::buildScene(*world);
    world->begin();
    content::requestBattle(*world, {1, 2, 3});
    // Waits until a punch can be taken: battle running, player's attack phase, enemy animator
    // known and the controller waiting for an attack. A tap before that would not test the
    // intended path.
    ASSERT_TRUE(runUntil(
        [] {
            return PlayerTurnScript::Gamestarted && PlayerTurnScript::playState == PlayState::kPlayerAttack &&
                   PlayerTurnScript::enemyAnim.get() && PlayerTurnScript::waitForAttack;
        },
        1800));
    // Both sides are looked up so that the test can also show that the enemy's side stays empty
    // when the hero is hit.
    fc::GameObject* playerSide = world->find("PlayerHitPoint");
    fc::GameObject* enemySide = world->find("EnemyHitPoint");
    ASSERT_TRUE(playerSide && enemySide);
    // one punch, then nothing: the countdown runs out, the enemy attacks and the shield is never
    // tapped
    frames(1);
    auto* red = world->find("RedButton")->getComponent<fc::Widget>();
    ASSERT_NE(red, nullptr);
    world->input().queueTap(red->screenCentre());
    // The predicate stops at the first child, so the effect is examined in the frame it appears,
    // before it can remove itself.
    ASSERT_TRUE(runUntil([&] { return !playerSide->children().empty(); }, 1800))
        << "no effect on the hero; playState " << PlayerTurnScript::playState.get();
    const fc::GameObject& effect = *playerSide->children().front();
    EXPECT_EQ(effect.name, "HitSpark");
    const fc::Vec3 heroAt = world->find("MainCharContainer")->transform().position();
    // Compares only the sideways position, with room for the hit point to sit a little off the
    // hero's container.
    EXPECT_LT(std::abs(effect.transform().position().x - heroAt.x), 0.6f);
    EXPECT_TRUE(enemySide->children().empty());
    fc::Ref<fc::GameObject> spawned(playerSide->children().front());
    EXPECT_TRUE(runUntil([&] { return !spawned; }, 60));
    expectNoContentFaults();
}

}   // namespace relays
