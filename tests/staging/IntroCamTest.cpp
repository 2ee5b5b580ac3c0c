// The intro stages the fighters on their intro marks; its camera animation's keyed end lines them
// up on their default marks and starts the battle one second later, with the partner gauge as
// long as the partner makes it.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "app/SoundManager.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "staging/CameraControl.h"
#include "staging/IntroCam.h"
#include "staging/SpawnerB.h"

namespace staging_test {

using PT = ::PlayerTurnScript;

class IntroCam : public SceneTest {
protected:
    // Starts a battle as the mission screen does and runs until the intro view is up.
    void openIntro() {
        frames(2);
        content::requestBattle(*world, {0, 1, 2});
        ASSERT_TRUE(runUntil([&] { return object("IntroCam").activeSelf(); }, 10));
    }
    fc::GameObject& closing() { return object("CanvasClosing"); }
};

TEST_F(IntroCam, OpensOnTheIntroMarksWithTheBattleOnHold) {
    openIntro();
    frames(2);
    EXPECT_EQ(PT::playState.get(), PlayState::kNoBattle);
    EXPECT_EQ(CameraControl::ActiveCamNumber.get(), 12);
    EXPECT_FALSE(object("healthBAR").activeSelf());
    EXPECT_FALSE(object("Playing3Button").activeSelf());
    const fc::Vec3 mark = object("PlayerIntro").transform().position();
    EXPECT_LT(fc::distance(object("MainCharContainer").transform().position(), mark), 1e-4f);
    EXPECT_GE(world->audioRecorder()->countOf("intro_sting"), 1);
}

// The intro can open in the frame the partner's spawn was asked for, before the partner stands
// in its container: it opens all the same, and the partner comes in on its intro mark.
TEST_F(IntroCam, OpensBeforeThePartnerHasComeIn) {
    openIntro();
    object("IntroCam").setActive(false);
    for (fc::GameObject* child : object("PartnerCharContainer").children()) child->destroy();
    frames(1);
    ASSERT_TRUE(object("PartnerCharContainer").children().empty());
    object("IntroCam").setActive(true);
    expectNoContentFaults();
    SpawnerB::spawningPartner = true;
    frames(2);
    ASSERT_EQ(object("PartnerCharContainer").children().size(), 1u);
    const fc::Vec3 mark = object("PartnerIntro").transform().position();
    EXPECT_LT(fc::distance(object("PartnerCharContainer").transform().position(), mark), 1e-4f);
    expectNoContentFaults();
}

TEST_F(IntroCam, BattleStartsOneSecondAndAFrameAfterTheKeyedEnd) {
    openIntro();
    // the keyed end shows the cover at once
    ASSERT_TRUE(runUntil([&] { return closing().activeSelf(); }, 300));
    const auto endFrame = world->frameCount();
    EXPECT_EQ(PT::playState.get(), PlayState::kNoBattle);
    // the fighters go to their battle places at the end of that frame
    frames(1);
    EXPECT_LT(fc::distance(object("MainCharContainer").transform().position(),
                           object("PlayerDefault").transform().position()),
              1e-4f);
    ASSERT_TRUE(runUntil([&] { return PT::playState == PlayState::kPlayerAttack; }, 60));
    const auto startFrame = world->frameCount();
    // one second of 1/30 s frames after the end frame's close
    EXPECT_NEAR(static_cast<double>(startFrame - endFrame), 30.0, 1.0);
    EXPECT_FALSE(PT::Gamestarted) << "the turn controller takes it over in its next update";
    EXPECT_FALSE(closing().activeSelf());
    EXPECT_TRUE(object("healthBAR").activeSelf());
    frames(1);
    EXPECT_TRUE(PT::Gamestarted);
    frames(1);
    EXPECT_EQ(CameraControl::ActiveCamNumber.get(), 1);
    EXPECT_TRUE(object("CameraOne").activeSelf());
    EXPECT_FALSE(object("IntroCam").activeSelf());
}

TEST_F(IntroCam, HandsThePartnersGaugeLengthToTheBarsItShows) {
    openIntro();
    ASSERT_TRUE(runUntil([] { return PT::Gamestarted.get(); }, 300));
    EXPECT_GT(PlayerStat::partnerFillingTime, 0.0f);
    EXPECT_FLOAT_EQ(HealthBarScript::partnerFillGauge, PlayerStat::partnerFillingTime);
    EXPECT_FLOAT_EQ(HealthBarScript::fillerPartner, HealthBarScript::partnerFillGauge) << "the gauge starts full";
    // an accepted partner action empties it, and it stays empty while it refills
    HealthBarScript::fillerPartner = 0;
    PT::partnerReady = false;
    frames(2);
    EXPECT_FALSE(PT::partnerReady);
}

}   // namespace staging_test
