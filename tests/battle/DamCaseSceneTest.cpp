// The type-advantage marker in the authored battle: it tells how the main hero stands against
// the enemy it faces, whatever the partner's and the enemy's own types are.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/CharacterStats.h"
#include "content/Scene.h"
#include "staging/SpawnerC.h"

namespace {
// One authored scene in its own world, for a table of battles.
struct BattleScene {
    BattleScene() {
        world = std::make_unique<fc::World>();
        content::buildScene(*world);
        world->begin();
    }
    bool shown(const char* name) {
        fc::GameObject* o = world->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    // Plays until the player's first attack is awaited, then a second more.
    bool reachTheFirstAttack() {
        for (int i = 0; i < 600 && !(PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack); ++i)
            world->frame(1.0f / 30.0f);
        if (!(PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack)) return false;
        world->frames(30, 1.0f / 30.0f);
        return true;
    }
    void expectOnlyMarker(const char* expected) {
        for (const char* marker : {"damCaseUp", "damCaseDown", "damCaseNeu"})
            EXPECT_EQ(shown(marker), std::string(marker) == expected) << marker;
    }
    std::unique_ptr<fc::World> world;
};
}   // namespace

TEST(DamCaseScript, ShowsTheMainHerosMatchUpAgainstTheEnemyInTheBattle) {
    struct Row {
        const char* name;
        std::vector<int> picks;   // main hero of type 1; partners of type 4 or 3
        const char* shown;
    } rows[] = {
        {"fire against machine", {1, 8, 2}, "damCaseUp"},
        {"fire against gunner", {1, 8, 3}, "damCaseDown"},
        {"fire against runner", {1, 3, 4}, "damCaseNeu"},
        {"fire against machine beside a gunner partner", {1, 3, 2}, "damCaseUp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BattleScene scene;
        content::requestBattle(*scene.world, row.picks);
        ASSERT_TRUE(scene.reachTheFirstAttack());
        scene.expectOnlyMarker(row.shown);
        EXPECT_EQ(scene.world->log().contentFaultCount(), 0);
    }
}

// A battle after another in the same run: the hero is on stage and has gathered its values before
// its new enemy arrives, while the type of the last battle's enemy still stands. The marker and
// the special's damage are the hero's against the new enemy all the same.
TEST(DamCaseScript, ShowsTheNewEnemysMatchUpWhenTheEnemyArrivesAfterTheHero) {
    struct Row {
        const char* name;
        int lastEnemyType;        // the enemy type standing from the battle before
        std::vector<int> picks;   // main hero of type 1
        const char* shown;
        float typeBonusInSpecial;   // the hero's type bonus, five times in its special
    } rows[] = {
        {"gunner after a machine", 2, {1, 8, 3}, "damCaseDown", -1},
        {"machine after a gunner", 3, {1, 8, 2}, "damCaseUp", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BattleScene scene;
        PlayerStat::enemyType = row.lastEnemyType;
        content::requestBattle(*scene.world, row.picks);
        // the enemy comes on stage a second after the hero, as after a mission chosen on the screens
        SpawnerC::spawningEnemy = false;
        scene.world->frames(30, 1.0f / 30.0f);
        SpawnerC::spawningEnemy = true;
        ASSERT_TRUE(scene.reachTheFirstAttack());
        scene.expectOnlyMarker(row.shown);
        const content::CharacterStatRow& hero = content::characterStats(row.picks[0]);
        const float bonus = hero.punch / 10 * row.typeBonusInSpecial;   // no merge bonus in a first battle
        EXPECT_EQ(PlayerStat::specialEnemyDamage.get(), std::trunc(hero.Special + bonus * 5));
    }
}
