// The assist of the partner-only heroes: its hit does nothing, its end heals the player by 500
// with the heal glow and starts the main hero's special as a partner's special does; the extra
// auras of Beliant come and go at their moments.
#include <string>

#include "SpecialMembersFixture.h"
#include "battle/CombinationAttack.h"
#include "battle/XTEMP.h"
#include "effects/AuraScript.h"
#include "selection/MainCharLocator.h"
#include "specials/AssistSpecialScript.h"
#include "specials/BliantAddesSpecial.h"
#include "staging/CameraControl.h"

namespace members_test {

// These fixtures share their names with the game classes, so inside the tests the game classes
// need the leading :: to be reached.
class AssistSpecialScript : public SpecialMove {};
class BliantAddesSpecial : public SpecialMove {};

// Of the four roles only 2 is the partner. It gains 500, from 700 to 1200, and hands over; the
// others must leave every watched value as it was.
TEST_F(AssistSpecialScript, HealsAndHandsOverToTheMainHerosSpecialOnlyAsPartner) {
    standTheOthers();
    for (int role : {1, 2, 3, 4}) {
        SCOPED_TRACE("role " + std::to_string(role));
        // The flag is class-wide and the partner's round raises it, so it is lowered before a new
        // fighter is stood up and again before this one is removed.
        PlayerScript::destroyPartner = false;
        fc::GameObject& c = stand(8, role);
        auto* assist = c.getComponent<::AssistSpecialScript>();
        ASSERT_NE(assist, nullptr);
        EXPECT_EQ(assist->statusNumber, role);
        HB::pCurrentHealth = 700;
        HB::damSPE = false;
        XTEMP::specialEnemyHit = false;
        // A known starting state, so any reaction of the enemy to the hit would show as a change.
        PT::enemyAnim->play("idle");
        assist->SpecialHit();
        EXPECT_FALSE(HB::damSPE);
        EXPECT_FALSE(XTEMP::specialEnemyHit) << "the assist lands no blow";
        EXPECT_TRUE(PT::enemyAnim->isInState("idle"));

        MainCharLocator::ActivateHeadSpawner = false;
        // Set to the opposite of what a handover leaves behind, so a role that does nothing can be
        // told from the partner, which clears it.
        CombinationAttack::combinationSpecialActivated = true;
        PT::mainAnim->play("idle");
        assist->SpecialEnd();
        const bool partner = role == 2;
        EXPECT_EQ(HB::pCurrentHealth, partner ? 1200.0f : 700.0f);
        EXPECT_EQ(MainCharLocator::ActivateHeadSpawner, partner);
        EXPECT_EQ(PT::mainAnim->isInState("Special"), partner);
        EXPECT_EQ(PlayerScript::destroyPartner, partner);
        EXPECT_EQ(CombinationAttack::combinationSpecialActivated, !partner);
        if (partner) {
            EXPECT_TRUE(CameraControl::attCamOn && CameraControl::camChangeNow);
        }
        PlayerScript::destroyPartner = false;
        // Removes the fighter's container as well, so the next role starts without this one on the
        // stage.
        c.parent()->destroy();
        frames(1);
    }
    expectNoContentFaults();
}

// Revive and SpecialEnd heal independently and nothing limits the healing to one time: 100 + 500 +
// 500 = 1100.
TEST_F(AssistSpecialScript, ReviveKeyedAsItsOwnMomentHealsAgain) {
    standTheOthers();
    fc::GameObject& c = stand(9, 2);
    auto* assist = c.getComponent<::AssistSpecialScript>();
    HB::pCurrentHealth = 100;
    assist->Revive();
    assist->SpecialEnd();
    EXPECT_EQ(HB::pCurrentHealth, 1100.0f) << "500 each time";
    PlayerScript::destroyPartner = false;
}

TEST_F(AssistSpecialScript, ItsAuraAndThePlainSpecialsAuraBothGoAtTheirSwitchOffs) {
    standTheOthers();
    fc::GameObject& c = stand(8, 2);
    // One call by name reaches both components that have an AuraOn, hence the two auras counted
    // below.
    call(c, "AuraOn");
    frames(1);
    EXPECT_EQ(c.getComponentsInChildren<AuraScript>().size(), 2u) << "the assist's and the special's";
    // The switch-off is called twice with six frames after each, and only then must both auras be
    // gone.
    call(c, "AuraOff");
    frames(6);
    call(c, "AuraOff");
    frames(6);
    EXPECT_TRUE(c.getComponentsInChildren<AuraScript>().empty());
    PlayerScript::destroyPartner = false;
    expectNoContentFaults();
}

TEST_F(BliantAddesSpecial, SpawnsAndRemovesItsTwoExtraAuras) {
    standTheOthers();
    fc::GameObject& c = stand(30, 1);
    auto* extra = c.getComponent<::BliantAddesSpecial>();
    ASSERT_NE(extra, nullptr);
    call(c, "DestroyAura");   // nothing spawned yet: nothing happens
    call(c, "SpawnAura");
    call(c, "SpawnAura2");
    frames(1);
    ASSERT_TRUE(extra->NewAura1 && extra->NewAura2);
    // The aura must hang under the container named by the script, so that it moves with the
    // fighter.
    EXPECT_EQ(extra->NewAura1->parent(), extra->secondAuraContainer.get());
    call(c, "DestroyAura");
    frames(1);
    EXPECT_FALSE(extra->NewAura1);
    // Each aura has its own switch-off: removing the first must leave the second in place until
    // DestroyAura2.
    EXPECT_TRUE(extra->NewAura2);
    call(c, "DestroyAura2");
    frames(1);
    EXPECT_FALSE(extra->NewAura2);
    expectNoContentFaults();
}

}   // namespace members_test
