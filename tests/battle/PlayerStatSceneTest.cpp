// Through the authored battle scene: a press of the red button plays "Fist1", the clip's keyed hit
// works out the damage and the enemy reacts, the health bars take it off, and the end of the
// enemy's reaction hands the attack back (the next combo press awaited, or the attack over).
// Then the enemy's turn: its taunt and normal attack run through their keyed moments to the
// hand-back to the player.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "TestWorld.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Ui.h"

namespace {

// The authored scene with a battle requested straight away: main hero, partner, one enemy.
class BattleScene {
public:
    explicit BattleScene(std::optional<std::uint64_t> shuffleSeed = std::nullopt) {
        fc::WorldSettings settings;
        settings.shuffleSeed = shuffleSeed;
        world = std::make_unique<fc::World>(settings);
        content::buildScene(*world);
        world->begin();
        // the fighters are spawned, the intro stages them and starts the battle at its end
        content::requestBattle(*world, {1, 2, 3});
    }
    ~BattleScene() { world.reset(); }
    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    template <typename Pred>
    bool runUntil(Pred done, int maxFrames) {
        return runFramesUntil(*world, done, maxFrames);
    }
    // Presses the named button through the input queue; delivered by the next frame.
    void press(std::string_view name) {
        fc::GameObject* o = world->find(name);
        ASSERT_NE(o, nullptr) << "the scene has no " << name;
        auto* w = o->getComponent<fc::Widget>();
        ASSERT_NE(w, nullptr) << name << " is not a widget";
        world->input().queueTap(w->screenCentre());
        frames(1);
    }
    [[nodiscard]] static fc::Animator* hero() { return PlayerTurnScript::mainAnim.get().get(); }
    [[nodiscard]] static fc::Animator* enemy() { return PlayerTurnScript::enemyAnim.get().get(); }
    // The intro is over, the battle started with the fighters' values, and the first press is
    // awaited; the notice that opens at launch has been closed, as a person would.
    bool ready() {
        const bool started = runUntil(
            [] {
                return PlayerTurnScript::Gamestarted && PlayerTurnScript::playState == PlayState::kPlayerAttack &&
                       hero() && enemy() && HealthBarScript::eCurrentHealth > 0 && PlayerTurnScript::waitForAttack;
            },
            1800);
        if (fc::GameObject* close = world->find("CloseWhatsNewButton"))
            if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible()) press("CloseWhatsNewButton");
        frames(1);
        if (!started) {
            ADD_FAILURE() << "frame " << world->frameCount() << " Gamestarted " << PlayerTurnScript::Gamestarted.get()
                          << " playState " << PlayerTurnScript::playState.get() << " hero " << (hero() != nullptr)
                          << " enemy " << (enemy() != nullptr) << " enemy health "
                          << HealthBarScript::eCurrentHealth.get() << " waitForAttack "
                          << PlayerTurnScript::waitForAttack.get();
        }
        return started;
    }
    std::unique_ptr<fc::World> world;
};

}   // namespace

namespace {

void pressRedAndFollowTheHit(std::optional<std::uint64_t> shuffleSeed) {
    BattleScene s(shuffleSeed);
    ASSERT_TRUE(s.ready());
    // Shuffled, only the hit chain is judged from here; the battle's opening is the intro's business.
    std::size_t judgedFrom = 0;
    int faultsBefore = 0;
    if (shuffleSeed) {
        faultsBefore = s.world->log().contentFaultCount();
        judgedFrom = s.world->log().lines().size();
    }
    const float before = HealthBarScript::eCurrentHealth;
    ASSERT_GT(before, 0);
    s.press("RedButton");
    EXPECT_EQ(BattleScene::hero()->currentState(), "Fist1");
    EXPECT_TRUE(PlayerTurnScript::lastButtonRed);
    // the keyed hit: damage worked out, the enemy reacts, the bars take it off
    ASSERT_TRUE(s.runUntil([&] { return HealthBarScript::eCurrentHealth < before; }, 60));
    EXPECT_GT(PlayerStat::DamageDoneToEnemy, 0);
    EXPECT_FLOAT_EQ(HealthBarScript::eCurrentHealth, before - PlayerStat::DamageDoneToEnemy);
    const std::string reaction = BattleScene::enemy()->currentState();
    EXPECT_TRUE(reaction == "GetHit" || reaction == "Block") << reaction;
    // the reaction's end hands back: a combo hit awaits the next press, any other ends the attack
    const bool combo = PlayerTurnScript::comboIsActive && PlayerTurnScript::attacksucceed;
    if (combo) {
        PlayerTurnScript::waitForAttack = false;
        ASSERT_TRUE(s.runUntil([] { return PlayerTurnScript::waitForAttack.get(); }, 90));
    } else {
        // attackSpace is acted on and cleared in the turn controller's next update: a new cue
        // pattern follows
        ASSERT_TRUE(
            s.runUntil([] { return PlayerTurnScript::attackSpace.get() || PlayerTurnScript::attackEnded.get(); }, 90));
    }
    EXPECT_EQ(s.world->log().contentFaultCount(), faultsBefore);
    const auto& lines = s.world->log().lines();
    for (std::size_t i = judgedFrom; i < lines.size(); ++i)
        if (lines[i].rfind("content fault", 0) == 0) ADD_FAILURE() << lines[i];
}

}   // namespace

TEST(PlayerStat, APressInTheBattleSceneLandsRealDamageThroughTheKeyedHit) { pressRedAndFollowTheHit(std::nullopt); }

TEST(PlayerStat, TheHitChainHoldsWhateverOrderTheComponentsUpdateIn) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("shuffle seed " + std::to_string(seed));
        pressRedAndFollowTheHit(seed);
    }
}

namespace {

void runTheEnemysTurn(std::optional<std::uint64_t> shuffleSeed) {
    BattleScene s(shuffleSeed);
    ASSERT_TRUE(s.ready());
    // as above: the opening is the intro's business
    const int faultsBefore = shuffleSeed ? s.world->log().contentFaultCount() : 0;
    // the partner gauge is far from full: no partner defence, the shield screen
    HealthBarScript::fillerPartner = 0;
    HealthBarScript::partnerFillGauge = 10000;
    PlayerTurnScript::partnerReady = false;
    HealthBarScript::pCurrentHealth = HealthBarScript::playerHealth = 10000;
    PlayerTurnScript::prepareEnemyAttack = true;
    ASSERT_TRUE(s.runUntil([] { return BattleScene::enemy()->currentState() == "Taunt"; }, 5));
    // StartTaunt, then endTaunt opens the shield screen and the enemy attacks
    ASSERT_TRUE(s.runUntil([] { return ShieldPrepareScript::goShieldGo.get(); }, 900))
        << BattleScene::enemy()->currentState() << " " << PlayerTurnScript::playState.get();
    const float before = HealthBarScript::pCurrentHealth;
    ASSERT_TRUE(s.runUntil([&] { return HealthBarScript::pCurrentHealth < before; }, 600));
    EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, before - PlayerScript::getDamage);
    EXPECT_FLOAT_EQ(PlayerScript::getDamage, PlayerStat::comDamageEnemy);   // no tap: no shield
    ASSERT_TRUE(s.runUntil(
        [] { return PlayerTurnScript::playState == PlayState::kPlayerAttack && PlayerTurnScript::timeIsOn; }, 300));
    EXPECT_EQ(BattleScene::enemy()->currentState(), "idle");
    EXPECT_EQ(s.world->log().contentFaultCount(), faultsBefore);
}

}   // namespace

TEST(PlayerScript, TheEnemysTauntAndNormalAttackInTheSceneHandTheTurnBack) { runTheEnemysTurn(std::nullopt); }

TEST(PlayerScript, TheEnemysTurnHoldsWhateverOrderTheComponentsUpdateIn) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("shuffle seed " + std::to_string(seed));
        runTheEnemysTurn(seed);
    }
}

TEST(PlayerScript, ReactionEndsInTheSceneAwaitTheNextComboPressThenEndTheThirdHit) {
    BattleScene s;
    ASSERT_TRUE(s.ready());
    fc::GameObject* mark = s.world->find("PunchCombo");
    ASSERT_NE(mark, nullptr);
    mark->setActive(true);   // the red button may chain a combo now
    s.press("RedButton");
    EXPECT_EQ(PlayerTurnScript::comboCount, 1);
    EXPECT_EQ(BattleScene::hero()->currentState(), "Fist1");
    EXPECT_FALSE(PlayerTurnScript::waitForAttack);
    ASSERT_TRUE(s.runUntil([] { return BattleScene::enemy()->currentState() == "GetHit"; }, 60));
    ASSERT_TRUE(s.runUntil([] { return PlayerTurnScript::waitForAttack.get(); }, 90));
    EXPECT_FALSE(PlayerTurnScript::attackSpace);
    s.frames(1);   // the buttons take presses again from the turn controller's next update
    s.press("RedButton");
    EXPECT_EQ(PlayerTurnScript::comboCount, 2);
    EXPECT_EQ(BattleScene::hero()->currentState(), "Fist2");
    ASSERT_TRUE(s.runUntil([] { return BattleScene::enemy()->currentState() == "GetHitB"; }, 60));
    ASSERT_TRUE(s.runUntil([] { return PlayerTurnScript::waitForAttack.get(); }, 90));
    s.frames(1);
    s.press("RedButton");
    EXPECT_EQ(PlayerTurnScript::comboCount, 3);
    EXPECT_EQ(BattleScene::hero()->currentState(), "Fist3");
    ASSERT_TRUE(s.runUntil([] { return BattleScene::enemy()->currentState() == "GetHitC"; }, 60));
    // the third hit's reaction ends the attack: no further press is awaited, a new pattern follows
    bool awaited = false;
    ASSERT_TRUE(s.runUntil(
        [&] {
            awaited = awaited || PlayerTurnScript::waitForAttack;
            return PlayerTurnScript::attackSpace || PlayerTurnScript::attackEnded || PlayerTurnScript::comboCount == 0;
        },
        120));
    EXPECT_FALSE(awaited);
    EXPECT_EQ(s.world->log().contentFaultCount(), 0);
}
