// The type-advantage marker in the authored battle: it tells how the main hero stands against
// the enemy it faces, whatever the partner's and the enemy's own types are.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"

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
        for (int i = 0; i < 600 && !(PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack); ++i)
            scene.world->frame(1.0f / 30.0f);
        ASSERT_TRUE(PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack);
        scene.world->frames(30, 1.0f / 30.0f);
        for (const char* marker : {"damCaseUp", "damCaseDown", "damCaseNeu"})
            EXPECT_EQ(scene.shown(marker), std::string(marker) == row.shown) << marker;
        EXPECT_EQ(scene.world->log().contentFaultCount(), 0);
    }
}
