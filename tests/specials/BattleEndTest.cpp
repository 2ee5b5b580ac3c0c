// Battles in the authored scene played to their ends by the autoplayer, watching the special moves
// hand the battle on: the finishing move and the player's special bring the last enemy down and
// the win screen up; in a two-enemy battle the first enemy's fall brings the second in; a lethal
// enemy special ends in defeat.
#include <algorithm>
#include <string>

#include "SpecialScriptFixture.h"
#include "battle/PlayerStat.h"
#include "content/BattleStart.h"
#include "frontend/runner/Autoplayer.h"

namespace specials_test {

namespace {

constexpr int kMaxFrames = 30 * 60 * 15;   // fifteen minutes of battle
constexpr int kAfterEndFrames = 30 * 6;    // watched after the end is declared

// What the special moves and the health bars did during one battle, frame by frame.
struct BattleWatch {
    bool finishingMove = false;           // the finishing move was declared
    bool heroSpecialFelledLast = false;   // a main-hero special brought the last enemy down
    bool enemySpecialPlayed = false;
    bool lethalEnemySpecial = false;   // an enemy special hit with the player's fall predicted
    bool enemyChanged = false;         // a different character stood in the enemy's container
    std::string firstEnemy, secondEnemy;
    int specialsPlayed = 0;
};

// The special move of the fighter standing in the container of `role`, if any.
SpecialMove* specialOfRole(fc::World& w, int role) {
    for (fc::GameObject* root : w.roots()) {
        for (auto* status : root->getComponentsInChildren<CharStatusScript>()) {
            if (status->StatusNumber != role) continue;
            if (auto* sp = status->getComponentInChildren<SpecialMove>()) return sp;
        }
    }
    return nullptr;
}

// Plays until a few seconds after the battle's end is declared; `nudge` runs before every frame.
template <typename Nudge>
bool playBattle(fc::World& w, frontend::Autoplayer& player, BattleWatch& watch, Nudge nudge) {
    std::string heroState;
    int dieReasonAtSpecial = 0;
    int endFrame = -1;
    for (int f = 0; f < kMaxFrames; ++f) {
        nudge();
        if (auto e = player.decide(w)) w.input().queueTap(e->position);
        w.frame(1.0f / 30.0f);

        watch.finishingMove = watch.finishingMove || PlayerTurnScript::FinishingMove;
        SpecialMove* hero = specialOfRole(w, 1);
        SpecialMove* enemy = specialOfRole(w, 3);
        if (hero && hero->thisAnimator) {
            const std::string& s = hero->thisAnimator->currentState();
            if (s == "Special" && heroState != "Special") {
                watch.specialsPlayed++;
                dieReasonAtSpecial = HealthBarScript::dieReasonE;
            }
            heroState = s;
            // the hero's hit marks the last enemy's fall (1), which the health bars then show (3)
            const int why = HealthBarScript::dieReasonE;
            if (s == "Special" && (why == 1 || why == 3) && dieReasonAtSpecial != why) {
                EXPECT_LE(hero->ecurH, 0.0f) << "the special predicted the fall";
                watch.heroSpecialFelledLast = true;
            }
        }
        if (enemy && enemy->thisAnimator && enemy->thisAnimator->isInState("Special")) {
            watch.enemySpecialPlayed = true;
            if (HealthBarScript::dieReasonP == PlayerDieReason::kDead) watch.lethalEnemySpecial = true;
        }
        const std::string& e1 = PlayerStat::enemy1Name.get();
        if (watch.firstEnemy.empty()) watch.firstEnemy = e1;
        else if (!e1.empty() && e1 != watch.firstEnemy) {
            watch.enemyChanged = true;
            watch.secondEnemy = e1;
        }
        // the battle's end is declared; the move that brought it still plays out to its hand-back
        if (HealthBarScript::gameEnds && endFrame < 0) endFrame = f;
        if (endFrame >= 0 && f - endFrame >= kAfterEndFrames) return true;
    }
    return false;
}

frontend::AutoplaySkill steadyPlayer() {
    frontend::AutoplaySkill skill;
    skill.shieldSuccess = 1;
    skill.cueAccuracy = 1;
    return skill;
}

}   // namespace

// A strong pair against the weakest enemy: the finishing move, then the main hero's special,
// brings the last enemy down; its fall is shown and the win screen comes up.
TEST_F(SpecialScript, WinEndsWithTheFinishingSpecialAndTheWinScreen) {
    useAuthoredScene(11);
    content::requestBattle(*world, {24, 25, 0});
    frontend::Autoplayer player(7, steadyPlayer());
    BattleWatch watch;
    ASSERT_TRUE(playBattle(*world, player, watch, [] {}));
    EXPECT_EQ(PlayerTurnScript::gameResult, GameResult::kUndecided);
    EXPECT_TRUE(PlayerTurnScript::gameNotOver);
    EXPECT_TRUE(watch.finishingMove);
    EXPECT_TRUE(watch.heroSpecialFelledLast);
    EXPECT_GE(watch.specialsPlayed, 1);
    fc::GameObject* win = world->find("YouWin");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->activeInHierarchy());
    expectNoContentFaults();
}

// Two enemies: the first one's fall brings the second into the enemy's container, and the battle
// goes on against it to an end.
TEST_F(SpecialScript, TwoEnemyBattleChangesToTheSecondEnemy) {
    useAuthoredScene(12);
    content::requestBattle(*world, {24, 25, 0, 1});
    frontend::Autoplayer player(7, steadyPlayer());
    BattleWatch watch;
    ASSERT_TRUE(playBattle(*world, player, watch, [] {}));
    EXPECT_TRUE(watch.enemyChanged);
    EXPECT_NE(watch.secondEnemy, watch.firstEnemy);
    EXPECT_TRUE(watch.heroSpecialFelledLast) << "the second enemy falls to the finishing special";
    EXPECT_EQ(PlayerTurnScript::gameResult, GameResult::kUndecided);
    fc::GameObject* win = world->find("YouWin");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->activeInHierarchy());
    expectNoContentFaults();
}

// With the partner's gauge kept full and its offers always accepted, a double special comes: the
// partner's half knocks the enemy down without damage, the main hero's special follows straight
// after it and lands the combined damage once, and the partner leaves the stage.
TEST_F(SpecialScript, DoubleSpecialDamagesTheEnemyOnceAtTheMainHerosHit) {
    useAuthoredScene(21);
    content::requestBattle(*world, {24, 25, 0});
    frontend::AutoplaySkill skill = steadyPlayer();
    skill.acceptPartner = 1;
    frontend::Autoplayer player(21, skill);
    BattleWatch watch;
    int partnerSpecials = 0, framesFromPartnerToHero = -1;
    float healthAtPartnerSpecial = 0;
    bool damagedDuringPartnerSpecial = false, heroLandedCombined = false;
    std::string partnerState, heroState;
    float heroStartHealth = 0;
    int sincePartnerEnd = -1;
    ASSERT_TRUE(playBattle(*world, player, watch, [&] {
        if (PlayerTurnScript::Gamestarted && PlayerTurnScript::playState != PlayState::kNoBattle)
            HealthBarScript::fillerPartner = HealthBarScript::partnerFillGauge;
        const std::string p = PlayerTurnScript::partnerAnim.get() ? PlayerTurnScript::partnerAnim->currentState() : "";
        const std::string h = PlayerTurnScript::mainAnim.get() ? PlayerTurnScript::mainAnim->currentState() : "";
        if (p == "Special" && partnerState != "Special") {
            partnerSpecials++;
            healthAtPartnerSpecial = HealthBarScript::eCurrentHealth;
        }
        if (p == "Special" && HealthBarScript::eCurrentHealth != healthAtPartnerSpecial)
            damagedDuringPartnerSpecial = true;
        if (partnerState == "Special" && p != "Special") sincePartnerEnd = 0;
        if (sincePartnerEnd >= 0) {
            if (h == "Special" && heroState != "Special") {
                framesFromPartnerToHero = sincePartnerEnd;
                heroStartHealth = HealthBarScript::eCurrentHealth;
            }
            // The whole combined damage lands, or all the health the enemy had left.
            const float landed = std::min(static_cast<float>(HealthBarScript::spEnemyDamage.get()), heroStartHealth);
            if (h == "Special" && heroStartHealth - HealthBarScript::eCurrentHealth == landed)
                heroLandedCombined = true;
            ++sincePartnerEnd;
        }
        partnerState = p;
        heroState = h;
    }));
    ASSERT_GE(partnerSpecials, 1) << "no double special was played";
    EXPECT_FALSE(damagedDuringPartnerSpecial) << "the partner's half applies no damage";
    EXPECT_GE(framesFromPartnerToHero, 0);
    EXPECT_LE(framesFromPartnerToHero, 2) << "the main hero's special follows at once";
    EXPECT_TRUE(heroLandedCombined);
    EXPECT_EQ(PlayerTurnScript::gameResult, GameResult::kUndecided);
    expectNoContentFaults();
}

// The enemy's gauge is kept full and the hero is down to its last point of health when the enemy
// powers up its special: the special is lethal, and its end is the defeat.
TEST_F(SpecialScript, LethalEnemySpecialEndsInDefeat) {
    useAuthoredScene(13);
    content::requestBattle(*world, {0, 1, 0});   // the plain special writes the lost battle's line
    frontend::AutoplaySkill skill = steadyPlayer();
    skill.shieldSuccess = 0;   // every strike of the special shield is missed
    frontend::Autoplayer player(7, skill);
    BattleWatch watch;
    bool lowered = false;
    ASSERT_TRUE(playBattle(*world, player, watch, [&] {
        if (!PlayerTurnScript::Gamestarted || PlayerTurnScript::playState == PlayState::kNoBattle) return;
        HealthBarScript::enemyGauge = HealthBarScript::kGaugeMax;
        if (!lowered && PlayerTurnScript::enemyAnim.get() && PlayerTurnScript::enemyAnim->isInState("SpecialTaunt")) {
            HealthBarScript::pCurrentHealth = 1;
            lowered = true;
        }
    }));
    EXPECT_TRUE(lowered) << "the enemy never powered up its special";
    EXPECT_TRUE(watch.enemySpecialPlayed);
    EXPECT_TRUE(watch.lethalEnemySpecial);
    EXPECT_EQ(PlayerTurnScript::gameResult, GameResult::kLost);
    EXPECT_FALSE(PlayerTurnScript::gameNotOver);
    EXPECT_TRUE(world->log().hasLine("You're WASTED"));
    EXPECT_FALSE(PlayerTurnScript::backToPlayerAttack) << "the defeat never gives the turn back";
    EXPECT_NE(PlayerTurnScript::playState, PlayState::kPlayerAttack);
    expectNoContentFaults();
}

}   // namespace specials_test
