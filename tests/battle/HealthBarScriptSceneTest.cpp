// The top bar and the results through the authored scene, played by the autoplayer as a person
// plays them: what the bar says is the enemy standing there, and every win of a run shows YOU WIN.
#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include <memory>
#include <vector>

#include "TestWorld.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/InputLog.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace barscene {

constexpr int kSecond = 30;                       // frames
constexpr int kBattleFrames = 8 * 60 * kSecond;   // a long battle and its card draw

// A launch of the authored scene (the suite's other tests use a bench of their own).
class Launch {
public:
    Launch() : world(std::make_unique<fc::World>()) {
        content::buildScene(*world);
        world->begin();
    }
    fc::GameObject& object(std::string_view name) {
        fc::GameObject* o = world->find(name);
        if (!o) ADD_FAILURE() << "the scene has no object named " << name;
        return o ? *o : world->createObject("missing");
    }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    std::string text(std::string_view name) { return object(name).getComponent<fc::TextLabel>()->text; }
    // The name of the enemy standing in the current enemy's container, empty while none does.
    std::string enemyStanding() {
        const PlayerStat* stat = object("Enemy1CharContainer").getComponentInChildren<PlayerStat>();
        return stat ? stat->Name : "";
    }
    void step(frontend::Autoplayer& player) {
        if (auto e = player.decide(*world)) frontend::queueLogged(*world, *e);
        world->frames(1, 1.0f / kSecond);
    }
    // Autoplays (the screens too) until `done` holds; true when it did.
    template <typename Pred>
    bool playUntil(frontend::Autoplayer& player, Pred done, int maxFrames = kBattleFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (done()) return true;
            step(player);
        }
        return done();
    }
    std::unique_ptr<fc::World> world;
};

// Mission 3 of the first page: Hell Cinder, then Silver Thane. Once the second stands in the
// first's place, the top bar names it for the rest of the battle (it kept the first one's name).
TEST(HealthBarScript, TheSecondEnemysNameIsInTheTopBarOnceItStands) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Launch game;
        content::requestBattle(*game.world, {4, 5, 6, 7});
        frontend::Autoplayer player(seed);
        ASSERT_TRUE(
            game.playUntil(player, [&] { return game.shown("EnemyNameText") && !game.enemyStanding().empty(); }));
        const std::string first = game.enemyStanding();
        EXPECT_EQ(game.text("EnemyNameText"), first);
        ASSERT_TRUE(
            game.playUntil(player, [&] { return !game.enemyStanding().empty() && game.enemyStanding() != first; }));
        const std::string second = game.enemyStanding();
        int framesNamedWrong = 0;
        for (int f = 0; f < kBattleFrames && !::HealthBarScript::gameEnds; ++f) {
            game.step(player);
            if (game.shown("EnemyNameText") && game.text("EnemyNameText") != second) ++framesNamedWrong;
        }
        EXPECT_NE(first, second);
        EXPECT_EQ(framesNamedWrong, 0) << "the bar named " << game.text("EnemyNameText") << ", " << second << " stood";
        EXPECT_EQ(game.world->log().contentFaultCount(), 0);
    }
}

// The DAMAGE box shows the hit of the moment: a whole battle, and at no frame does it stand more
// than its 2 s of game time after the last hit (it stood into the turns after, and came back with
// the bars after a mashing with the number of a hit long gone).
TEST(HealthBarScript, TheDamageBoxGoesTwoSecondsAfterTheLastHit) {
    for (const std::vector<int>& battle : {std::vector<int>{1, 2, 3}, std::vector<int>{4, 5, 6, 7}}) {
        SCOPED_TRACE(battle.size() == 3 ? "one enemy" : "two enemies");
        Launch game;
        content::requestBattle(*game.world, battle);
        frontend::Autoplayer player(1);
        float healths = -1;
        double sinceHit = 0, longest = 0;
        for (int f = 0; f < kBattleFrames && !::HealthBarScript::gameEnds; ++f) {
            game.step(player);
            const float now = ::HealthBarScript::pCurrentHealth + ::HealthBarScript::eCurrentHealth;
            sinceHit = now != healths ? 0 : sinceHit + game.world->deltaTime();
            healths = now;
            if (game.shown("enemyDamageCase")) longest = std::max(longest, sinceHit);
        }
        EXPECT_TRUE(::HealthBarScript::gameEnds.get());
        EXPECT_LE(longest, ::HealthBarScript::kDamageShownSeconds + 0.1) << "s the box stood after the last hit";
    }
}

// A run of battles from the screens: every win shows YOU WIN until its card draw ends (the draw
// hid it at its end, and nothing showed it again: only a run's first win had it).
TEST(YouWinScript, EveryWinOfARunShowsYouWin) {
    Launch game;
    content::requestBattle(*game.world, {1, 2, 3});
    frontend::Autoplayer player(1);
    player.playScreens(true);
    int wins = 0, losses = 0;
    while (wins < 3 && losses < 3) {
        ASSERT_TRUE(game.playUntil(
            player, [&] { return ::HealthBarScript::gameEnds.get(); }, 4 * kBattleFrames));
        if (PlayerTurnScript::gameResult == GameResult::kLost) {
            ++losses;
        } else {
            ++wins;
            SCOPED_TRACE("win " + std::to_string(wins));
            ASSERT_TRUE(game.playUntil(
                player, [&] { return game.shown("YouWin"); }, kSecond));
            for (int f = 0; f < kSecond; ++f) game.step(player);
            EXPECT_TRUE(game.shown("YouWinText"));
        }
        ASSERT_TRUE(game.playUntil(
            player, [&] { return !::HealthBarScript::gameEnds; }, 4 * kBattleFrames));
    }
    EXPECT_GE(wins, 2) << "the autoplayer lost too often to see a second win";
}

}   // namespace barscene
