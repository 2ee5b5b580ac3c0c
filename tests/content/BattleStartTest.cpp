// Starting a battle without the selection screens, through the authored scene.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "selection/CharSpaceScript.h"
#include "staging/SpawnerD.h"

namespace {
class BattleStart : public SceneTest {};
}  // namespace

TEST_F(BattleStart, OneEnemyLeavesTheSecondSpawnerAloneAndCountsOne) {
    PlayerTurnScript::playState = 0;
    content::requestBattle({3, 0, 12});
    EXPECT_FALSE(SpawnerD::spawningEnemy2);
    frames(1);
    EXPECT_EQ(CharSpaceScript::EnemyTotalNumber, 1);
    EXPECT_EQ(object("Enemy2CharContainer").children().size(), 0u);
    ASSERT_EQ(object("PartnerCharContainer").children().size(), 1u);
    EXPECT_EQ(object("PartnerCharContainer").children()[0]->name, "Char0") << "partner pick 0: the fallback partner";
    EXPECT_EQ(object("Enemy1CharContainer").children()[0]->name, "GundartPlusChar");
    EXPECT_EQ(object("StageSpawner").children().size(), 1u);
    expectNoContentFaults();
}

TEST_F(BattleStart, TwoEnemiesCountTwoAndAFusedMainHeroKeepsItsTemplate) {
    PlayerTurnScript::playState = 0;
    content::requestBattle({26, 8, 1, 2});
    frames(2);
    EXPECT_EQ(CharSpaceScript::EnemyTotalNumber, 2);
    ASSERT_EQ(object("MainCharContainer").children().size(), 1u);
    EXPECT_EQ(object("MainCharContainer").children()[0]->name, "BigJackChar") << "the scan leaves a fused template";
    EXPECT_EQ(object("Enemy2CharContainer").children()[0]->name, "Char2");
    expectNoContentFaults();
}
