// The mashing count closes its screen at 0.01 s left; the view that shows the hero powering up
// while the enemy taunts for its special opens no offer and no mashing; a shake request during a shake continues it;
// a boom shake on a moving camera shakes around where the camera was.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/CombinationAttack.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Animator.h"
#include "platform/Ui.h"
#include "staging/CamShaker.h"
#include "staging/CameraSpecialScript.h"
#include "staging/CameraStill.h"
#include "staging/TestShake.h"

namespace staging_test {

using HB = ::HealthBarScript;

class CameraSpecialScript : public WorldTest {};

TEST_F(CameraSpecialScript, MashingEndsAtOneHundredthOfASecondLeft) {
    auto& view = world->createObject("view");
    auto& script = view.addComponent<::CameraSpecialScript>();
    fc::GameObject* parts[5];
    for (int i = 0; i < 5; ++i) parts[i] = &world->createObject("part");
    script.damageText1 = parts[0];
    script.damageText2 = parts[1];
    script.panelButton = parts[2];
    script.instruction2 = parts[3];
    script.BarImage = parts[4];
    world->begin();
    // one frame of 1/30 s leaves 0.0095 s: above 0 but within 0.01, so it closes now
    HB::goMash = true;
    HB::mashingTime = 0.0095f + 1.0f / 30.0f;
    frames(1);
    EXPECT_FALSE(HB::goMash);
    EXPECT_TRUE(::CombinationAttack::sendMashResult);
    for (auto* p : parts) EXPECT_FALSE(p->activeSelf());

    // 0.012 s left after one frame: it goes on
    for (auto* p : parts) p->setActive(true);
    ::CombinationAttack::sendMashResult = false;
    HB::goMash = true;
    HB::mashingTime = 0.012f + 1.0f / 30.0f;
    frames(1);
    EXPECT_TRUE(HB::goMash);
    EXPECT_FALSE(::CombinationAttack::sendMashResult);
    frames(1);
    EXPECT_FALSE(HB::goMash);
}

class CameraStill : public WorldTest {};

// The double-special view opens its mashing screen on the "go" sign, hides the damage texts of an
// earlier count, and closes everything with the count.
TEST_F(CameraStill, OpensTheDoubleSpecialMashingScreenAndClosesItWithTheCount) {
    auto& view = world->createObject("view");
    auto& still = view.addComponent<::CameraStill>();
    fc::GameObject* parts[6];
    for (int i = 0; i < 6; ++i) parts[i] = &world->createObject("part" + std::to_string(i));
    still.goText = parts[0];
    still.BarImage = parts[1];
    still.instruction2 = parts[2];
    still.damageText1 = parts[3];
    still.damageText2 = parts[4];
    still.panelButton = parts[5];
    for (int i = 0; i < 3; ++i) parts[i]->setActive(false);
    world->begin();
    ::CameraStill::activateMashingScreen = true;
    frames(1);
    EXPECT_FALSE(::CameraStill::activateMashingScreen);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(parts[i]->activeSelf()) << parts[i]->name;
    EXPECT_FALSE(parts[3]->activeSelf());
    EXPECT_FALSE(parts[4]->activeSelf());

    parts[3]->setActive(true);   // the count shows its damage while it runs
    HB::goMash = true;
    HB::mashingTime = 1;
    frames(29);
    EXPECT_TRUE(HB::goMash);
    EXPECT_TRUE(parts[5]->activeSelf());
    frames(2);
    EXPECT_FALSE(HB::goMash);
    EXPECT_TRUE(::CombinationAttack::sendMashResult);
    for (int i : {1, 2, 3, 4, 5}) EXPECT_FALSE(parts[i]->activeSelf()) << parts[i]->name;
    expectNoContentFaults();
}

// The enemy's special taunt cuts to the player's special view, whose keyed moment powers the hero
// up. With the partner ready, that must neither offer the double special nor show the mashing
// instruction or a mashing screen over the enemy's turn: the hero stands again and the enemy's
// special runs to its end.
TEST_F(CameraSpecialScript, HeroPowersUpDuringTheEnemysSpecialTauntWithoutOfferOrMashing) {
    using PT = ::PlayerTurnScript;
    content::buildScene(*world);
    world->begin();
    auto shown = [&](const char* name) {
        fc::GameObject* o = world->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    };
    auto tap = [&](const char* name) {
        world->input().queueTap(world->find(name)->getComponent<fc::Widget>()->screenCentre());
        frames(1);
    };
    content::requestBattle(*world, {1, 2, 3});
    for (int i = 0; i < 600 && !(PT::Gamestarted && PT::waitForAttack); ++i) frames(1);
    ASSERT_TRUE(PT::waitForAttack);
    if (fc::GameObject* close = world->find("CloseWhatsNewButton"))
        if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible()) tap("CloseWhatsNewButton");
    frames(1);   // the attack buttons can be pressed from the frame after the press is awaited
    tap("RedButton");

    bool enemyTaunted = false, heroPoweredUp = false, backToPlayer = false;
    for (int f = 0; f < 30 * 90 && !backToPlayer; ++f) {
        if (!enemyTaunted) HB::enemyGauge = HB::kGaugeMax;   // the enemy's special follows its attack
        if (shown("AssistAttack")) tap("AssistAttackDecline");
        if (shown("AssistDefense")) tap("AssistDefenseDecline");
        frames(1);
        if (PT::enemyAnim.get() && PT::enemyAnim->isInState("SpecialTaunt")) enemyTaunted = true;
        if (!enemyTaunted) continue;
        SCOPED_TRACE(world->frameCount());
        heroPoweredUp = heroPoweredUp || PT::mainAnim->isInState("PowerBuild");
        EXPECT_FALSE(PT::mainAnim->isInState("SpecialTaunt"));
        for (const char* screen : {"AssistSpecial", "MashInstructionText", "MashGo", "MashTapTarget", "PartnerMashGo",
                                   "PartnerMashTapTarget"})
            EXPECT_FALSE(shown(screen)) << screen;
        EXPECT_FALSE(HB::goMash);
        backToPlayer = PT::playState == PlayState::kPlayerAttack;
    }
    EXPECT_TRUE(enemyTaunted);
    EXPECT_TRUE(heroPoweredUp);
    EXPECT_TRUE(backToPlayer) << "the enemy's special hands the turn back";
    EXPECT_TRUE(PT::partnerReady);
    expectNoContentFaults();
}

class CamShaker : public WorldTest {};

TEST_F(CamShaker, ARequestDuringAShakeContinuesIt) {
    auto& cam = world->createObject("cam");
    cam.transform().localPosition = fc::Vec3(1, 2, 3);
    cam.addComponent<::CamShaker>();
    world->begin();
    ::CamShaker::shakeOn = true;
    frames(10);   // 0.33 s of the 0.6 s
    EXPECT_GT(fc::distance(cam.transform().localPosition, fc::Vec3(1, 2, 3)), 0.0f);
    ::CamShaker::shakeOn = true;   // again, mid-shake
    frames(9);                     // 0.63 s in all: the first shake's time is out
    frames(1);
    EXPECT_FALSE(::CamShaker::shakeOn) << "not restarted";
    EXPECT_EQ(cam.transform().localPosition, fc::Vec3(1, 2, 3));
}

class TestShake : public WorldTest {};

TEST_F(TestShake, ShakesAroundWhereTheMovingCameraWasAtTheRequest) {
    auto& cam = world->createObject("cam");
    auto& shake = cam.addComponent<::TestShake>();
    world->begin();
    cam.transform().localPosition = fc::Vec3(5, 0, 0);
    ::TestShake::boomShakeOn = true;
    frames(1);
    EXPECT_EQ(shake.restPosition(), fc::Vec3(5, 0, 0));
    EXPECT_TRUE(shake.isShaking());
    frames(3);
    EXPECT_LE(fc::distance(cam.transform().localPosition, fc::Vec3(5, 0, 0)), 0.2f + 1e-5f);
    frames(10);   // 0.2 s of shaking is over
    EXPECT_FALSE(shake.isShaking());
    EXPECT_EQ(cam.transform().localPosition, fc::Vec3(5, 0, 0));
}

}   // namespace staging_test
