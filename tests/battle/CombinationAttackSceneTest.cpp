// The partner's options and the mashing screens through the authored battle scene, pressed as a
// person presses them: the partner's attack accepted on its YES button once it lights up, or
// declined on NO; the partner's defence; the special alone and the double special powered by taps
// on the real mashing targets, each ending in the damage its taps earned.
#include <cmath>
#include <string>

#include "CombinationAttackFixture.h"
#include "battle/PlayerStat.h"
#include "content/CharacterPictures.h"
#include "frontend/runner/Autoplayer.h"
#include "selection/CharSpaceScript.h"
#include "signals/EnemyHitRequests.h"

namespace battle_test {

// The partner comes back for the offer, YES is pressable once it is there, and the partner runs
// in: its keyed hit takes exactly its damage off the enemy, its end gives the enemy its turn and
// takes the partner off; the accepted action empties the partner gauge.
TEST_F(CombinationAttack, AttackAcceptedOnYesLandsThePartnersHitAndHandsOnToTheEnemy) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    ASSERT_NO_FATAL_FAILURE(attackUntilTheHandOver(false));
    ASSERT_EQ(PT::playState.get(), PlayState::kPartnerOption);
    ASSERT_TRUE(shown("AssistAttack"));
    ASSERT_NO_FATAL_FAILURE(acceptWhenItLightsUp("AssistAttackAccept"));
    ASSERT_TRUE(runUntil([] { return inState(PT::partnerAnim, "Run"); }, kSecond));
    EXPECT_GE(PT::partnerAnim->normalizedTime(), 0.4f) << "the run starts at 40 %";
    const float before = HB::eCurrentHealth;
    ASSERT_TRUE(runUntil([&] { return HB::eCurrentHealth < before; }, 5 * kSecond)) << "the partner's hit";
    EXPECT_FLOAT_EQ(before - HB::eCurrentHealth, std::trunc(PlayerStat::comDamagePartner.get()));
    EXPECT_FALSE(PT::partnerReady) << "the partner gauge was emptied";
    EXPECT_LT(HB::fillerPartner, 5.0f);
    ASSERT_TRUE(runUntil([] { return PT::playState == PlayState::kEnemyTurn; }, 5 * kSecond)) << "the enemy's turn";
    EXPECT_TRUE(runUntil([] { return inState(PT::enemyAnim, "Taunt"); }, kSecond));
    EXPECT_FALSE(shown("AssistAttack"));
    EXPECT_TRUE(runUntil([&] { return !partnerOnStage(); }, kSecond)) << "the partner leaves";
    EXPECT_FALSE(CA::combinationAttackActivated);
    expectNoContentFaults();
}

TEST_F(CombinationAttack, AttackDeclinedOnNoGoesToTheEnemysTurnWithTheGaugeStillFull) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    ASSERT_NO_FATAL_FAILURE(attackUntilTheHandOver(false));
    ASSERT_TRUE(shown("AssistAttack"));
    const float health = HB::eCurrentHealth;
    tapAndStep("AssistAttackDecline");
    ASSERT_TRUE(runUntil([] { return PT::playState == PlayState::kEnemyTurn; }, 3));
    EXPECT_TRUE(runUntil([&] { return !shown("AssistAttack"); }, 3)) << "the offer closes two frames later";
    EXPECT_TRUE(runUntil([] { return inState(PT::enemyAnim, "Taunt"); }, kSecond));
    EXPECT_FLOAT_EQ(HB::eCurrentHealth, health);
    EXPECT_TRUE(PT::partnerReady);
    EXPECT_FALSE(CA::combinationAttackActivated);
    expectNoContentFaults();
}

// The enemy's taunt ends on the defence offer. Accepted, the partner blocks the enemy's attack for
// half its damage and the turn comes back; declined, the normal shield opens and the hit lands in
// full (nobody taps it), with the gauge still full.
TEST_F(CombinationAttack, DefenceAcceptedThePartnerBlocksForHalfDeclinedTheShieldOpens) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        ASSERT_NO_FATAL_FAILURE(startBattle());
        ASSERT_NO_FATAL_FAILURE(attackUntilTheHandOver(false));
        tapAndStep("AssistAttackDecline");
        ASSERT_TRUE(runUntil([&] { return shown("AssistDefense"); }, 10 * kSecond));
        const float health = HB::pCurrentHealth;
        if (accept) {
            ASSERT_NO_FATAL_FAILURE(acceptWhenItLightsUp("AssistDefenseAccept"));
            ASSERT_TRUE(runUntil([] { return inState(PT::partnerAnim, "Block"); }, 10 * kSecond));
            EXPECT_FALSE(shown("ShieldScreen"));
            EXPECT_FALSE(PT::partnerReady);
        } else {
            tapAndStep("AssistDefenseDecline");
            ASSERT_TRUE(runUntil([&] { return shown("ShieldScreen"); }, kSecond));
            EXPECT_TRUE(PT::partnerReady);
        }
        ASSERT_TRUE(runUntil([&] { return HB::pCurrentHealth < health; }, 20 * kSecond)) << "the enemy's hit";
        const float damage = PlayerStat::comDamageEnemy;
        EXPECT_FLOAT_EQ(health - HB::pCurrentHealth, accept ? std::trunc(damage * 0.5f) : std::trunc(damage));
        ASSERT_TRUE(runUntil([] { return PT::playState == PlayState::kPlayerAttack; }, 10 * kSecond))
            << "the turn comes back";
        EXPECT_FALSE(shown("AssistDefense"));
        EXPECT_FALSE(CA::combinationDefendActivated);
        expectNoContentFaults();
    }
}

// Without the partner the hero powers up into its taunt, whose check opens the special-alone
// mashing screen; every real tap on its target counts 3 or 4, the count shows on the screen, and
// the result sets the special's damage from the count, which the special then deals.
TEST_F(CombinationAttack, SpecialAloneCountsRealTapsIntoItsDamage) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    HB::fillerPartner = 0;   // the partner is not ready
    ASSERT_NO_FATAL_FAILURE(attackUntilTheHandOver(true));
    ASSERT_EQ(PT::playState.get(), PlayState::kPlayerSpecial);
    constexpr int kTaps = 30;
    ASSERT_NO_FATAL_FAILURE(mash("MashTapTarget", kTaps));
    const int counted = CA::mashedButtonNumber;
    EXPECT_GE(counted, 3 * kTaps);
    EXPECT_LE(counted, 4 * kTaps);
    EXPECT_EQ(object("MashDamageText1").getComponent<fc::TextLabel>()->text, std::to_string(counted) + " %");
    ASSERT_TRUE(runUntil([] { return inState(PT::mainAnim, "Special"); }, 6 * kSecond)) << "the special is released";
    const double s = PlayerStat::specialEnemyDamage;
    EXPECT_EQ(HB::spEnemyDamage.get(), static_cast<int>(std::trunc(s) + std::trunc(s * 0.0005 * (counted - 100))));
    EXPECT_FALSE(shown("MashTapTarget"));
    EXPECT_FALSE(shown("MashBar"));
    const float before = HB::eCurrentHealth;
    ASSERT_TRUE(runUntil([&] { return HB::eCurrentHealth < before; }, 10 * kSecond)) << "the special's hit";
    EXPECT_FLOAT_EQ(before - HB::eCurrentHealth, static_cast<float>(HB::spEnemyDamage.get()));
    EXPECT_TRUE(runUntil([] { return PT::playState == PlayState::kEnemyTurn || HB::gameEnds; }, 15 * kSecond));
    EXPECT_FALSE(HB::goMash);
    for (const char* part : {"MashInstructionText", "MashGo", "MashTapTarget", "MashBar", "MashInstruction2",
                             "MashDamageText1", "MashDamageText2"})
        EXPECT_FALSE(shown(part)) << part << " is left showing";
    expectNoContentFaults();
}

// With the partner ready the hero's taunt offers the double special; accepted, the partner powers
// up too and its taunt's end opens the partner's mashing screen. The taps make the combined damage,
// the partner's half hits without damage, the hero's half deals all of it once, and no mashing
// screen is left behind.
TEST_F(CombinationAttack, DoubleSpecialCountsRealTapsIntoTheCombinedDamage) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    ASSERT_NO_FATAL_FAILURE(attackUntilTheHandOver(true));
    tapAndStep("AssistAttackDecline");   // the special comes next
    ASSERT_TRUE(runUntil([&] { return shown("AssistSpecial"); }, 10 * kSecond));
    EXPECT_EQ(PT::playState.get(), PlayState::kPlayerSpecial);
    ASSERT_NO_FATAL_FAILURE(acceptWhenItLightsUp("AssistSpecialAccept"));
    constexpr int kTaps = 40;
    ASSERT_NO_FATAL_FAILURE(mash("PartnerMashTapTarget", kTaps));
    EXPECT_TRUE(shown("PartnerMashInstruction")) << "the instruction shows while the count runs";
    const int counted = CA::mashedButtonNumber;
    EXPECT_EQ(object("PartnerMashDamageText1").getComponent<fc::TextLabel>()->text, std::to_string(counted) + " %");
    const float before = HB::eCurrentHealth;
    ASSERT_TRUE(runUntil([] { return inState(PT::partnerAnim, "Special"); }, 6 * kSecond));
    const double s = PlayerStat::specialEnemyDamage;
    const int expected = static_cast<int>(std::trunc(PlayerStat::comSpecialDamagePartner.get())) +
                         static_cast<int>(std::trunc(s) + std::trunc(s * 0.0008 * (counted - 100)));
    EXPECT_EQ(HB::spEnemyDamage.get(), expected);
    EXPECT_FALSE(shown("PartnerMashTapTarget"));
    EXPECT_FALSE(shown("PartnerMashBar"));
    ASSERT_TRUE(runUntil([] { return inState(PT::mainAnim, "Special"); }, 15 * kSecond)) << "the hero's half follows";
    EXPECT_FLOAT_EQ(HB::eCurrentHealth, before) << "the partner's half deals nothing";
    ASSERT_TRUE(runUntil([&] { return HB::eCurrentHealth < before; }, 10 * kSecond));
    EXPECT_FLOAT_EQ(before - HB::eCurrentHealth, static_cast<float>(expected));
    EXPECT_TRUE(runUntil([] { return PT::playState == PlayState::kEnemyTurn || HB::gameEnds; }, 15 * kSecond));
    EXPECT_FALSE(PT::partnerReady);
    EXPECT_FALSE(HB::goMash);
    for (const char* part : {"PartnerMashTapTarget", "PartnerMashBar", "PartnerMashInstruction",
                             "PartnerMashInstruction2", "PartnerMashDamageText1", "PartnerMashDamageText2"})
        EXPECT_FALSE(shown(part)) << part << " is left showing";
    expectNoContentFaults();
}

// The specials' hits land on the enemy in view: from the release of the special alone, and of the
// partner's half of the double special, to the hit, the enemy's body is drawn (the mashing screen
// before may hide it; its view is the screen's).
TEST_F(CombinationAttack, TheEnemyStandsInViewFromTheSpecialsReleaseToItsHit) {
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "double special" : "special alone");
        ASSERT_NO_FATAL_FAILURE(startBattle());
        if (!together) HB::fillerPartner = 0;   // the partner is not ready
        ASSERT_NO_FATAL_FAILURE(attackUntilTheHandOver(true));
        if (together) {
            tapAndStep("AssistAttackDecline");
            ASSERT_TRUE(runUntil([&] { return shown("AssistSpecial"); }, 10 * kSecond));
            ASSERT_NO_FATAL_FAILURE(acceptWhenItLightsUp("AssistSpecialAccept"));
        }
        ASSERT_NO_FATAL_FAILURE(mash(together ? "PartnerMashTapTarget" : "MashTapTarget", 30));
        ASSERT_TRUE(
            runUntil([&] { return inState(together ? PT::partnerAnim : PT::mainAnim, "Special"); }, 6 * kSecond));
        const auto* enemy = object("Enemy1CharContainer").getComponentInChildren<PlayerScript>();
        ASSERT_NE(enemy, nullptr);
        const float before = HB::eCurrentHealth;
        bool hidden = false;
        const bool hit = runUntil(
            [&] {
                hidden = hidden || !enemy->Rend->visible;
                return together ? EnemyHitRequests::specialEnemyHit.get() || HB::eCurrentHealth < before
                                : HB::eCurrentHealth < before;
            },
            10 * kSecond);
        EXPECT_TRUE(hit) << "the special's hit";
        EXPECT_FALSE(hidden) << "the enemy was hidden while the special flew at it";
    }
}

// No gauge set by hand: a player who keeps the partner for the special (declining its attack and
// its defence) meets the double-special offer in a battle played through the real buttons, at the
// hero's special taunt. The offer asks its question with the partner's own picture; taken, both
// fighters play their specials, the enemy loses the combined damage once, the partner gauge is
// spent and the battle goes on with the enemy's turn.
TEST_F(CombinationAttack, APlayerWhoKeepsThePartnerForTheSpecialIsOfferedTheDoubleSpecialAndItPlaysToItsEnd) {
    constexpr std::uint64_t kSeed = 1;
    ASSERT_NO_FATAL_FAILURE(useAuthoredScene(kSeed));
    content::requestBattle(*world, {1, 2, 3});
    frontend::AutoplaySkill keepsThePartner;
    keepsThePartner.partnerCalls = frontend::PartnerCalls::Special;
    frontend::Autoplayer player(kSeed, keepsThePartner);
    const auto play = [&](auto done, int maxFrames) {
        return runUntil(
            [&] {
                if (done()) return true;
                if (const auto e = player.decide(*world)) world->input().queueTap(e->position);
                return false;
            },
            maxFrames);
    };
    ASSERT_TRUE(play([&] { return shown("AssistSpecial"); }, 180 * kSecond)) << "the double-special offer";
    EXPECT_EQ(PT::playState.get(), PlayState::kPlayerSpecial);
    EXPECT_TRUE(inState(PT::mainAnim, "SpecialTaunt"));
    EXPECT_TRUE(PT::partnerReady);
    const auto text = [&](const char* name) { return object(name).getComponent<fc::TextLabel>()->text; };
    EXPECT_EQ(text("AssistSpecialQuestion"), "Special together?");
    EXPECT_EQ(text("AssistSpecialAcceptText"), "YES");
    EXPECT_EQ(text("AssistSpecialDeclineText"), "NO");
    EXPECT_TRUE(shown("AssistSpecialPortrait"));
    EXPECT_EQ(object("AssistSpecialPortrait").getComponent<fc::Image>()->picture, content::portraitPicture(2));

    const float before = HB::eCurrentHealth;
    const auto drawn = [&](const char* container) {
        const auto* mesh = object(container).getComponentInChildren<fc::MeshRenderer>();
        return mesh && mesh->isDrawn();
    };
    ASSERT_TRUE(play([] { return inState(PT::partnerAnim, "Special"); }, 20 * kSecond)) << "taken and mashed";
    frames(1);   // the release's requests are acted on
    EXPECT_TRUE(drawn("PartnerCharContainer"));
    EXPECT_FALSE(drawn("MainCharContainer")) << "the partner's half is the partner's alone";
    EXPECT_FALSE(shown("AssistSpecial"));
    EXPECT_FALSE(PT::partnerReady) << "the partner gauge is spent";
    EXPECT_LT(HB::fillerPartner, 1.0f);
    const int counted = CA::mashedButtonNumber;
    EXPECT_GT(counted, 0) << "the partner's mashing screen took the taps";
    const double s = PlayerStat::specialEnemyDamage;
    const int expected = static_cast<int>(std::trunc(PlayerStat::comSpecialDamagePartner.get())) +
                         static_cast<int>(std::trunc(s) + std::trunc(s * 0.0008 * (counted - 100)));
    EXPECT_EQ(HB::spEnemyDamage.get(), expected);
    ASSERT_TRUE(play([] { return inState(PT::mainAnim, "Special"); }, 15 * kSecond)) << "the hero's half follows";
    frames(1);
    EXPECT_TRUE(drawn("MainCharContainer"));
    EXPECT_FLOAT_EQ(HB::eCurrentHealth, before) << "the partner's half deals nothing";
    ASSERT_TRUE(play([&] { return HB::eCurrentHealth < before; }, 10 * kSecond)) << "the hero's hit";
    EXPECT_FLOAT_EQ(before - HB::eCurrentHealth, static_cast<float>(expected));
    ASSERT_TRUE(play([] { return PT::playState == PlayState::kEnemyTurn; }, 15 * kSecond)) << "the battle goes on";
    EXPECT_TRUE(PT::gameNotOver);
    EXPECT_TRUE(play([&] { return !partnerOnStage(); }, kSecond)) << "the partner leaves";
    EXPECT_FALSE(CA::combinationSpecialActivated);
    expectNoContentFaults();
}

}   // namespace battle_test
