// Normal exchanges through the authored battle scene: the player's attack, the enemy's turn, the
// shield, the damage and the hand-back, with the bars and gauges the health bars keep.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TestWorld.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "staging/IntroCam.h"

namespace {

// Owns a world with the authored scene and drives it as a player would. It is a plain class and
// not a fixture, so each test makes its own and starts with startBattle(), then
// attackThenWaitForTheShieldWindow().
class BattleScene {
public:
    BattleScene() {
        world = std::make_unique<fc::World>();
        content::buildScene(*world);
        world->begin();
    }
    ~BattleScene() { world.reset(); }

    // A battle of picks 1, 2 and 3 up to the player's first press; the partner gauge is left
    // unfilled, so the end of the attack phase goes to the enemy.
    void startBattle() {
        IntroCam::PartnerFill = 60;   // as the end of the intro hands it over
        content::requestBattle(*world, {1, 2, 3});
        ASSERT_TRUE(runUntil([] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; }, 400));
        // The button may be absent or hidden, so it is tapped only if it is found and visible.
        if (fc::GameObject* close = world->find("CloseWhatsNewButton"))
            if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible()) tapAndStep("CloseWhatsNewButton");
        // The bars refresh their start values until the battle's first frame is over.
        frames(1);
        ASSERT_TRUE(object("healthBAR").activeInHierarchy());
        // Set after that frame, since the refresh could otherwise overwrite it.
        HealthBarScript::fillerPartner = 0;
    }
    // One attack, then the enemy's turn up to the open tap window.
    void attackThenWaitForTheShieldWindow() {
        // Waiting for the press again lets this be called for a second exchange, after the turn
        // has come back to the player.
        ASSERT_TRUE(runUntil([] { return PlayerTurnScript::waitForAttack.get(); }, 100));
        tapAndStep("RedButton");
        ASSERT_TRUE(runUntil([] { return PlayerTurnScript::playState == PlayState::kEnemyTurn; }, 600))
            << "the enemy's turn";
        ASSERT_TRUE(runUntil([] { return ShieldPrepareScript::waitingForReaction.get(); }, 600)) << "the tap window";
    }

    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    template <typename Pred>
    bool runUntil(Pred done, int maxFrames) {
        return runFramesUntil(*world, done, maxFrames);
    }
    void tapAndStep(const char* name) {
        // The tap is only queued here; the frame that follows delivers it.
        world->input().queueTap(object(name).getComponent<fc::Widget>()->screenCentre());
        frames(1);
    }
    fc::GameObject& object(const char* name) {
        fc::GameObject* o = world->find(name);
        EXPECT_NE(o, nullptr) << name;
        // The function has to return a reference, so after recording the failure it hands back a
        // new, bare object.
        return o ? *o : world->createObject("missing");
    }
    float fill(const char* name) { return object(name).getComponent<fc::Image>()->fillAmount; }
    void expectNoContentFaults() {
        EXPECT_EQ(world->log().contentFaultCount(), 0);
        // The count alone would not say what went wrong, so lines that begin with the fault prefix
        // are added to the report.
        for (auto& l : world->log().lines())
            if (l.rfind("content fault", 0) == 0) ADD_FAILURE() << l;
    }

    std::unique_ptr<fc::World> world;
};

}   // namespace

TEST(ShieldPrepareScript, TapOnTheRealTapTargetInsideTheWindowTakesTheEnemysHitDownToThreeQuarters) {
    BattleScene scene;
    scene.startBattle();
    const float enemyBefore = HealthBarScript::eCurrentHealth;
    scene.attackThenWaitForTheShieldWindow();
    EXPECT_LT(HealthBarScript::eCurrentHealth, enemyBefore) << "the player's attack hurt the enemy";
    EXPECT_LT(scene.fill("blueBarEnemy"), 1.0f);
    EXPECT_GT(scene.fill("gaugePlayer"), 0.0f);
    EXPECT_GT(scene.fill("gaugeEnemy"), 0.0f);

    // Health, gauge and damage are read while the tap window is open, before the enemy's hit
    // lands, so the results below can be worked out from them.
    const float playerBefore = HealthBarScript::pCurrentHealth;
    const float enemyGaugeBefore = HealthBarScript::enemyGauge;
    const float hit = PlayerStat::comDamageEnemy;
    ASSERT_GT(hit, 0);
    scene.frames(1);
    scene.tapAndStep("screenTouchPanel");
    EXPECT_TRUE(ShieldPrepareScript::defendSucceed);
    EXPECT_TRUE(scene.object("GoldShield").activeInHierarchy());

    ASSERT_TRUE(scene.runUntil([] { return PlayerTurnScript::playState == PlayState::kPlayerAttack; }, 600))
        << "back to the player";
    // The reduced damage loses its fraction before it is subtracted. A hit of 30 becomes 22.5 and
    // then 22, so a health of 100 would end at 78.
    EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, playerBefore - std::trunc(hit * 0.75f));
    // The gauge gains at least 20 but is capped at 100: from 50 it must reach 70, from 90 it must
    // reach 100.
    EXPECT_GE(HealthBarScript::enemyGauge, std::min(100.0f, enemyGaugeBefore + 20));
    EXPECT_LT(scene.fill("blueBarPlayer"), 1.0f);
    EXPECT_FALSE(scene.object("ShieldScreen").activeInHierarchy());
    EXPECT_TRUE(PlayerTurnScript::gameNotOver);
    scene.expectNoContentFaults();
}

// No tap is made in the window, so it runs out and the hit lands in full, again without its
// fraction: 30.9 would take 30.
TEST(HealthBarScript, UnblockedHitTakesTheFullDamageAndTheNextExchangeFollows) {
    BattleScene scene;
    scene.startBattle();
    scene.attackThenWaitForTheShieldWindow();
    const float playerBefore = HealthBarScript::pCurrentHealth;
    const float hit = PlayerStat::comDamageEnemy;
    ASSERT_TRUE(scene.runUntil([] { return PlayerTurnScript::playState == PlayState::kPlayerAttack; }, 600))
        << "back to the player";
    EXPECT_FALSE(ShieldPrepareScript::defendSucceed);
    EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, playerBefore - std::trunc(hit));

    // A second exchange runs the same way.
    const float secondBefore = HealthBarScript::pCurrentHealth;
    // The first exchange may have added to the partner gauge. It is emptied again so that the
    // attack phase hands over to the enemy and not to the partner.
    HealthBarScript::fillerPartner = 0;
    scene.attackThenWaitForTheShieldWindow();
    ASSERT_TRUE(scene.runUntil([] { return PlayerTurnScript::playState == PlayState::kPlayerAttack; }, 600));
    EXPECT_LT(HealthBarScript::pCurrentHealth, secondBefore);
    scene.expectNoContentFaults();
}

TEST(HealthBarScript, LethalHitInTheBattleSceneLosesAndShowsPlayAgainTwoSecondsLater) {
    BattleScene scene;
    scene.startBattle();
    scene.attackThenWaitForTheShieldWindow();
    // Lowered during the tap window, after the player's attack, so that the unblocked hit that
    // follows is enough to end the battle.
    HealthBarScript::pCurrentHealth = 1;
    ASSERT_TRUE(scene.runUntil([] { return HealthBarScript::gameEnds.get(); }, 600)) << "the loss";
    EXPECT_FALSE(PlayerTurnScript::gameNotOver);
    EXPECT_EQ(PlayerTurnScript::gameResult, GameResult::kLost);
    EXPECT_TRUE(scene.object("YouLoseText").activeInHierarchy());
    EXPECT_FALSE(scene.object("playAgainButton").activeInHierarchy());
    // The count starts in the frame that declared the loss. Two seconds are 60 frames: after 55
    // the button must still be hidden, and after 63 it must be there.
    scene.frames(55);
    EXPECT_FALSE(scene.object("playAgainButton").activeInHierarchy());
    scene.frames(8);
    EXPECT_TRUE(scene.object("playAgainButton").activeInHierarchy());
    scene.expectNoContentFaults();
}
