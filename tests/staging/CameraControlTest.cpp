// The camera director makes one view the only active one per request, in a fixed order, and swaps
// the main view for the combo camera on request; the combo camera stays 2 s, 1.2 s longer per
// combo hit, stepping through its three views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Audio.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "staging/CamChooser.h"
#include "staging/CameraControl.h"

namespace staging_test {

using CC = ::CameraControl;
using PT = ::PlayerTurnScript;

struct ViewRow {
    const char* name;
    CC::View CC::*field;
    fc::ClassWide<bool>* request;
    int number;
};

// In the order the director acts on them.
const std::vector<ViewRow>& views() {
    static const std::vector<ViewRow> rows{
        {"cameraOne", &CC::cameraOne, &CC::mainCamOn, 1},
        {"cameraTwo", &CC::cameraTwo, &CC::comCamOn, 3},
        {"spCamPlayer", &CC::spCamPlayer, &CC::spPCamOn, 4},
        {"regAttackCam", &CC::regAttackCam, &CC::attCamOn, 2},
        {"spCamEnemy", &CC::spCamEnemy, &CC::spECamOn, 5},
        {"spPartner", &CC::spPartner, &CC::spPartnerCamOn, 6},
        {"partnerStill", &CC::partnerStill, &CC::partnerStillCamOn, 7},
        {"enemyTrack", &CC::enemyTrack, &CC::enemyTrackCamOn, 8},
        {"playerAsTarget", &CC::playerAsTarget, &CC::playerTargetCamOn, 9},
        {"enemyAsTarget", &CC::enemyAsTarget, &CC::enemyTargetCamOn, 10},
        {"SelectionCam", &CC::SelectionCam, &CC::selectionCamOn, 11},
        {"IntroCam", &CC::IntroCam, &CC::introCamOn, 12},
    };
    return rows;
}

class CameraControl : public WorldTest {
protected:
    // The smallest set-up: the director and twelve bare view objects, the selection view shown.
    void buildViews() {
        director = &world->createObject("director").addComponent<CC>();
        for (const ViewRow& v : views()) {
            fc::GameObject& o = world->createObject(v.name);
            o.setActive(std::string(v.name) == "SelectionCam");
            director->*v.field = &o;
        }
        speedLine = &world->createObject("speedLineCam");
        speedLine->setActive(false);
        director->speedLineCam = speedLine;
        world->begin();
    }
    std::vector<std::string> activeViews() const {
        std::vector<std::string> out;
        for (const ViewRow& v : views())
            if ((director->*v.field)->activeSelf()) out.push_back(v.name);
        return out;
    }
    CC* director = nullptr;
    fc::GameObject* speedLine = nullptr;
};

TEST_F(CameraControl, EachRequestMakesItsViewTheOnlyOne) {
    buildViews();
    EXPECT_EQ(CC::ActiveCamNumber.get(), 2) << "program start";
    for (const ViewRow& v : views()) {
        SCOPED_TRACE(v.name);
        *v.request = true;
        CC::camChangeNow = true;
        frames(1);
        EXPECT_EQ(activeViews(), std::vector<std::string>{v.name});
        EXPECT_EQ(CC::ActiveCamNumber.get(), v.number);
        EXPECT_FALSE(v.request->get());
        EXPECT_FALSE(CC::camChangeNow);
    }
}

TEST_F(CameraControl, MainAndEnemySpecialTogetherEndOnTheEnemyViewWithTheHeroHidden) {
    buildViews();
    PT::playerMeshDisabled = false;
    CC::mainCamOn = true;
    CC::spECamOn = true;
    CC::camChangeNow = true;
    frames(1);
    EXPECT_EQ(activeViews(), std::vector<std::string>{"spCamEnemy"});
    EXPECT_EQ(CC::ActiveCamNumber.get(), 5);
    EXPECT_FALSE(CC::mainCamOn);
    EXPECT_FALSE(CC::spECamOn);
    // the turn controller may already have acted on it in this frame; then it is cleared again,
    // so look at it before any frame update can run
    PT::playerMeshDisabled = false;
    CC::spECamOn = true;
    director->ChangeCameras();
    EXPECT_TRUE(PT::playerMeshDisabled);
}

// The views of a fighter's fall show that fighter even when a special had hidden it: the hero
// after the enemy's special, the enemy after the hero's special alone. The other views leave the
// meshes as they are.
TEST_F(CameraControl, TargetViewsShowTheFighterTheyAreAbout) {
    buildViews();
    for (const ViewRow& v : views()) {
        SCOPED_TRACE(v.name);
        PT::playerMeshEnabled = false;
        PT::enemy1MeshEnabled = false;
        *v.request = true;
        director->ChangeCameras();   // before the turn controller can act on the requests
        EXPECT_EQ(PT::playerMeshEnabled.get(), v.request == &CC::playerTargetCamOn);
        EXPECT_EQ(PT::enemy1MeshEnabled.get(), v.request == &CC::enemyTargetCamOn);
    }
}

TEST_F(CameraControl, LastRequestInTableOrderWinsWhateverOrderTheyWereRaised) {
    buildViews();
    CC::introCamOn = true;
    CC::comCamOn = true;
    CC::enemyTargetCamOn = true;
    CC::camChangeNow = true;
    frames(1);
    EXPECT_EQ(activeViews(), std::vector<std::string>{"IntroCam"});
    EXPECT_EQ(CC::ActiveCamNumber.get(), 12);
    EXPECT_FALSE(CC::comCamOn);
    EXPECT_FALSE(CC::enemyTargetCamOn);
}

TEST_F(CameraControl, RequestWithoutCamChangeNowWaits) {
    buildViews();
    CC::mainCamOn = true;
    frames(5);
    EXPECT_EQ(activeViews(), std::vector<std::string>{"SelectionCam"});
    EXPECT_TRUE(CC::mainCamOn);
    CC::camChangeNow = true;
    frames(1);
    EXPECT_EQ(activeViews(), std::vector<std::string>{"cameraOne"});
}

TEST_F(CameraControl, OpenSpeedLineSwapsOnlyTheMainView) {
    buildViews();
    CC::openSpeedLine = true;
    CC::camChangeNow = true;
    frames(1);
    EXPECT_FALSE(speedLine->activeSelf()) << "the main view is not shown: nothing but clearing";
    EXPECT_FALSE(CC::openSpeedLine);
    EXPECT_EQ(activeViews(), std::vector<std::string>{"SelectionCam"});

    CC::mainCamOn = true;
    CC::camChangeNow = true;
    frames(1);
    CC::openSpeedLine = true;
    CC::camChangeNow = true;
    frames(1);
    EXPECT_TRUE(speedLine->activeSelf());
    EXPECT_TRUE(activeViews().empty());
    EXPECT_EQ(CC::ActiveCamNumber.get(), 1) << "the combo camera has no number";
}

class CamChooser : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        mainCam = &world->createObject("main");
        special = &world->createObject("special");
        track = &world->createObject("track");
        special->setActive(false);
        track->setActive(false);
        combo = &world->createObject("combo");
        chooser = &combo->addComponent<::CamChooser>();
        for (int i = 0; i < 3; ++i) views[i] = &world->createObject("view" + std::to_string(i + 1), combo);
        chooser->view1 = views[0];
        chooser->view2 = views[1];
        chooser->view3 = views[2];
        chooser->mainCam = mainCam;
        chooser->PlayerSpecialCam = special;
        chooser->enemyTrackingCam = track;
        world->begin();
    }
    // The combo camera's first showing ends in its first frame and arms it for the next ones.
    void armByFirstShowing() {
        frames(1);
        ASSERT_FALSE(combo->activeSelf());
        ASSERT_FLOAT_EQ(chooser->timeLeft(), 2.0f);
    }
    void show() {
        mainCam->setActive(false);
        combo->setActive(true);
    }
    int shownView() const {
        int shown = 0, count = 0;
        for (int i = 0; i < 3; ++i)
            if (views[i]->activeSelf()) {
                shown = i + 1;
                count++;
            }
        return count == 1 ? shown : -count;
    }
    fc::GameObject *mainCam = nullptr, *special = nullptr, *track = nullptr, *combo = nullptr;
    fc::GameObject* views[3] = {};
    ::CamChooser* chooser = nullptr;
};

TEST_F(CamChooser, FirstShowingEndsAtOnceAndRestoresTheMainView) {
    mainCam->setActive(false);
    frames(1);
    EXPECT_FALSE(combo->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
}

TEST_F(CamChooser, StaysTwoSecondsWithoutHits) {
    armByFirstShowing();
    show();
    // 2 s at 1/30 s: 60 frames run the time down, the next one hands back
    frames(60);
    EXPECT_TRUE(combo->activeSelf());
    EXPECT_FALSE(mainCam->activeSelf());
    frames(2);
    EXPECT_FALSE(combo->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
}

TEST_F(CamChooser, ThreeHitsKeepItFor2Plus1Point2Plus1Point2SecondsInCyclicViews) {
    armByFirstShowing();
    show();
    const int start = ::CamChooser::curCam;
    ASSERT_GE(start, 1);
    ASSERT_LE(start, 3);
    // the first hit opens the combo camera; the second and third land at once after it
    std::vector<int> seen;
    int shownFrames = 0;
    while (combo->activeSelf() && shownFrames < 300) {
        if (shownFrames == 1 || shownFrames == 2) ::CamChooser::addCombo = true;
        frames(1);
        shownFrames++;
        if (combo->activeSelf() && (seen.empty() || seen.back() != shownView())) seen.push_back(shownView());
    }
    // 2 + 1.2 + 1.2 s = 4.4 s = 132 frames of 1/30 s; the frame that finds the time up hides it
    EXPECT_NEAR(shownFrames, 133, 1);
    EXPECT_TRUE(mainCam->activeSelf());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], start);
    EXPECT_EQ(seen[1], start % 3 + 1) << "cyclic order";
    EXPECT_EQ(seen[2], seen[1] % 3 + 1);
}

TEST_F(CamChooser, TheEndOfTheAttackPhaseHandsBackAtOnce) {
    armByFirstShowing();
    show();
    frames(3);
    ::CamChooser::PlayerTurnEnded = true;
    frames(1);
    EXPECT_FALSE(combo->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_FALSE(::CamChooser::PlayerTurnEnded);
}

// An attack phase that ended while the combo camera was off says nothing about the next showing.
TEST_F(CamChooser, AnAttackPhaseEndedWhileItWasOffDoesNotCloseTheNextShowing) {
    armByFirstShowing();
    ::CamChooser::PlayerTurnEnded = true;   // the phase ended with the main view up
    frames(5);
    show();   // the next phase's first good hit
    frames(30);
    EXPECT_TRUE(combo->activeSelf());
    EXPECT_FALSE(mainCam->activeSelf());
}

TEST_F(CamChooser, TimeUpLeavesTheMainViewOffWhileBothSpecialViewsAreShown) {
    armByFirstShowing();
    show();
    special->setActive(true);
    track->setActive(true);
    frames(65);
    EXPECT_FALSE(combo->activeSelf());
    EXPECT_FALSE(mainCam->activeSelf());
}

}   // namespace staging_test

// Through the authored scene: the turn controller's attack buttons raise the sound and camera
// requests, and the managers of the scene act on them.
namespace staging_test {

void tapWidget(fc::World& world, const char* name) {
    fc::GameObject* o = world.find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* w = o->getComponent<fc::Widget>();
    ASSERT_NE(w, nullptr) << name;
    world.input().queueTap(w->screenCentre());
}

// Runs until the red attack button would take a tap.
bool waitForPress(fc::World& world) {
    for (int i = 0; i < 400; ++i) {
        if (PT::waitForAttack)
            for (const fc::TapCandidate& c : fc::tappableWidgets(world))
                if (c.widget->gameObject().name == "RedButton") return true;
        world.frame(1.0f / 30.0f);
    }
    return false;
}

TEST_F(CameraControl, GoodAttackPressInTheSceneSoundsAndSwapsInTheComboCamera) {
    content::buildScene(*world);
    world->begin();
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(waitForPress(*world));
    fc::GameObject& mainView = *world->find("CameraOne");
    fc::GameObject& combo = *world->find("SpeedLineCam");
    ASSERT_TRUE(mainView.activeSelf()) << "the battle opens on the main view";
    ASSERT_FALSE(combo.activeSelf()) << "the combo camera armed itself and went";
    ASSERT_TRUE(world->find("PunchCue")->activeSelf());
    world->audioRecorder()->clear();

    tapWidget(*world, "RedButton");
    frames(2);
    EXPECT_EQ(world->audioRecorder()->countOf("button_correct"), 1);
    EXPECT_EQ(world->audioRecorder()->countOf("button_wrong"), 0);
    EXPECT_TRUE(combo.activeSelf());
    EXPECT_FALSE(mainView.activeSelf());
    // it stays its 2 s, not just the frame it was shown in
    frames(40);
    EXPECT_TRUE(combo.activeSelf());
}

TEST_F(CameraControl, BadAttackPressInTheSceneSoundsWrong) {
    content::buildScene(*world);
    world->begin();
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(waitForPress(*world));
    // the pattern shows no mark on the punch button: pressing it is a bad attack
    world->find("PunchCue")->setActive(false);
    world->find("PunchCombo")->setActive(false);
    world->audioRecorder()->clear();

    tapWidget(*world, "RedButton");
    frames(2);
    EXPECT_EQ(world->audioRecorder()->countOf("button_wrong"), 1);
    EXPECT_EQ(world->audioRecorder()->countOf("button_correct"), 0);
}

}   // namespace staging_test

namespace staging_test {

// Every camera lens active in the hierarchy, by object name.
std::vector<std::string> activeLenses(fc::World& world) {
    std::vector<std::string> out;
    for (fc::Camera* c : world.find("Cameras")->getComponentsInChildren<fc::Camera>())
        out.push_back(c->gameObject().name);
    return out;
}

TEST_F(CameraControl, AuthoredSceneShowsOneViewAtATimeOnceTheBattleOpens) {
    content::buildScene(*world);
    world->begin();
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(waitForPress(*world));
    EXPECT_EQ(activeLenses(*world), std::vector<std::string>{"CameraOne.Lens"});
    for (auto* request : {&CC::spECamOn, &CC::enemyTargetCamOn, &CC::introCamOn, &CC::mainCamOn}) {
        *request = true;
        CC::camChangeNow = true;
        frames(1);
        EXPECT_EQ(activeLenses(*world).size(), 1u) << CC::ActiveCamNumber.get();
    }
}

}   // namespace staging_test
