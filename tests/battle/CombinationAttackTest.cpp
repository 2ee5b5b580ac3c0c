// The partner's option screens close themselves after 5 s as a decline; the mashing result makes
// the special's damage from the counted taps, and only during the player's special.
#include "CombinationAttackFixture.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/ShieldPrepareScript.h"
#include "staging/CameraControl.h"
#include "staging/CameraSpecialScript.h"

namespace battle_test {

// The special is its truncated base plus a separately truncated correction around 100 taps. Alone,
// each tap above or below 100 moves the damage by 0.05 % of the base: 1000 with no taps loses 50,
// and 2000 with 160 taps gains 60.
TEST_F(CombinationAttack, SpecialDamageFromCountedTaps) {
    struct Row {
        const char* name;
        float special;
        int taps;
        int alone;
    };
    const Row rows[] = {
        {"100 taps leave the base", 1234.9f, 100, 1234},
        {"no taps: about 95 %", 1000.0f, 0, 1000 - 50},
        {"truncated toward zero", 999.0f, 0, 999 - 49},
        {"more taps raise it", 2000.0f, 160, 2000 + 60},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(CA::specialAloneDamage(r.special, r.taps), r.alone);
    }
    // Each base is truncated before the sum, so 300.7 and 1000.9 give 1300, where truncating their
    // total would give 1301. The double special weighs a tap at 0.08 %, and on the hero's base
    // alone: no taps take 80 off 1000, and 999 loses 79 because 79.92 is cut toward zero.
    EXPECT_EQ(CA::doubleSpecialDamage(300.7f, 1000.9f, 100), 300 + 1000);
    EXPECT_EQ(CA::doubleSpecialDamage(300.0f, 1000.0f, 0), 300 + 1000 - 80);
    EXPECT_EQ(CA::doubleSpecialDamage(0.0f, 999.0f, 0), 999 - 79);
}

TEST_F(CombinationAttack, MashResultDuringTheSpecialReleasesItAlone) {
    PT::playState = PlayState::kPlayerSpecial;
    PlayerStat::specialEnemyDamage = 1000;
    CA::mashedButtonNumber = 0;
    HB::doubleSpecial = false;
    HB::fillerPartner = 50;
    // The result is handed over as a flag that the next frame consumes, so everything it reads
    // must be set before this line. With no taps counted, 1000 becomes 950.
    CA::sendMashResult = true;
    frames(1);
    EXPECT_EQ(HB::spEnemyDamage.get(), 950);
    // Either sign is accepted, the flag still up or camera 2 already active, so the check does not
    // hang on how far the camera gets within this one frame.
    EXPECT_TRUE(CameraControl::attCamOn || CameraControl::ActiveCamNumber == 2);
    EXPECT_FLOAT_EQ(HB::fillerPartner, 15.0f) << "set back by 35";
    EXPECT_FALSE(CA::sendMashResult);
}

TEST_F(CombinationAttack, MashResultOutsideThePlayersSpecialIsDropped) {
    for (int state : {1, 2, 5}) {
        SCOPED_TRACE(state);
        PT::playState = state;
        PlayerStat::specialEnemyDamage = 1000;
        // The 7 is a marker: a result that was wrongly applied would replace it with a value made
        // from the 1000 above. The request must still be cleared, or it would fire later, once the
        // player's special does begin.
        HB::spEnemyDamage = 7;
        CA::sendMashResult = true;
        frames(1);
        EXPECT_EQ(HB::spEnemyDamage.get(), 7);
        EXPECT_FALSE(CA::sendMashResult);
    }
}

TEST_F(CombinationAttack, AttackScreenLeftAloneClosesAfterFiveSecondsAsADecline) {
    // With a full special gauge a decline leads into the hero's special instead of the enemy's
    // turn, so the gauge flag is cleared to pin the path.
    PT::playerSpecialFull = false;
    combo->comboAttack->setActive(true);
    frames(148);   // 4.93 s
    EXPECT_TRUE(combo->comboAttack->activeSelf());
    EXPECT_FALSE(PT::prepareEnemyAttack);
    // These bring the total to 152 frames, about 5.07 s, just past the limit. The decline takes
    // effect first and the screen itself closes a few frames later, hence the separate wait below.
    frames(4);
    EXPECT_TRUE(PT::prepareEnemyAttack) << "the enemy's turn, as a decline gives";
    EXPECT_TRUE(PlayerScript::destroyPartner);
    frames(3);
    EXPECT_FALSE(combo->comboAttack->activeSelf());
    EXPECT_FALSE(CA::combinationAttackActivated);
}

TEST_F(CombinationAttack, DoubleSpecialScreenTimesOutIntoTheSpecialAlone) {
    combo->combinationSpecial->setActive(true);
    HB::doubleSpecial = true;
    // 152 frames at 1/30 s are just over the 5 s limit. The timeout has to withdraw doubleSpecial
    // as well as open the solo mashing screen, or the hero's special would still count as a shared
    // one.
    frames(152);
    EXPECT_FALSE(combo->combinationSpecial->activeSelf());
    EXPECT_FALSE(HB::doubleSpecial);
    EXPECT_TRUE(CameraSpecialScript::activateScreen);
}

// Accepted, the screen stays up for the accept's few frames; its decline button (or its
// timeout) then must not take the special back to the hero alone.
TEST_F(CombinationAttack, DoubleSpecialDeclineAfterTheAcceptDoesNothing) {
    for (bool byTimeout : {false, true}) {
        SCOPED_TRACE(byTimeout ? "timeout" : "decline button");
        combo->combinationSpecial->setActive(true);
        // Cleared on each pass so that a set flag at the end can come from this pass's late
        // decline alone.
        CameraSpecialScript::activateScreen = false;
        combo->CombinationSpecialButton();
        frames(1);
        ASSERT_TRUE(combo->combinationSpecial->activeSelf()) << "the accept is still under way";
        // Dead2 is called directly in place of waiting out the 5 s, which puts the timeout inside
        // the few frames the accept needs.
        if (byTimeout) combo->Dead2();
        else combo->SpecialOnItsOwn();
        frames(6);
        EXPECT_TRUE(HB::doubleSpecial);
        EXPECT_TRUE(CA::combinationSpecialActivated);
        EXPECT_FALSE(CameraSpecialScript::activateScreen) << "no solo mashing screen";
        EXPECT_FALSE(PlayerScript::destroyPartner);
        EXPECT_FALSE(combo->combinationSpecial->activeSelf());
        // This state is static and outlives the pass, so the second pass would otherwise start
        // with the special already accepted.
        CA::combinationSpecialActivated = false;
    }
}

// Left alone, the defence offer closes after 5 s as a decline: the partner leaves and the hero
// meets the attack with the normal shield.
TEST_F(CombinationAttack, DefenceScreenLeftAloneClosesIntoTheNormalShieldAndThePartnerLeaves) {
    combo->comboDefend->setActive(true);
    frames(148);   // 4.93 s
    EXPECT_TRUE(combo->comboDefend->activeSelf());
    EXPECT_FALSE(PlayerScript::destroyPartner);
    frames(4);
    EXPECT_TRUE(PlayerScript::destroyPartner);
    // The partner is told to leave first and the screen goes down within the next few frames, so
    // the wait is bounded instead of fixed.
    ASSERT_TRUE(runUntil([&] { return !combo->comboDefend->activeSelf(); }, 10));
    EXPECT_TRUE(ShieldPrepareScript::PreparingShield);
    // The lethal mark has to be set on this path too, because a hit that empties the hero's health
    // loses the battle only when it is up.
    EXPECT_TRUE(HB::isLethalForPlayer);
    EXPECT_FALSE(CA::combinationDefendActivated);
    EXPECT_FLOAT_EQ(world->timeScale(), 0.6f);
}

TEST_F(CombinationAttack, MashingTapCountsThreeOrFour) {
    CA::mashedButtonNumber = 0;
    // Which of the two steps a press gives is left open, so each press is checked by itself;
    // twenty of them may add up to anything from 60 to 80.
    for (int i = 1; i <= 20; ++i) {
        const int before = CA::mashedButtonNumber;
        combo->MashingButtonSpecial();
        const int step = CA::mashedButtonNumber - before;
        EXPECT_TRUE(step == 3 || step == 4) << step;
    }
}

}   // namespace battle_test
