// The timed show, hide and destroy family: each waits its time in scaled seconds after its
// trigger, then does its one thing; hiding the object first cancels it.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "selection/SelectionCamScript.h"
#include "staging/SpawnerB.h"
#include "ui/AutoDestruct.h"
#include "ui/ButtonDelayer.h"
#include "ui/ButtonInteractableDelayer.h"
#include "ui/DestroyTimer.h"
#include "ui/ObjShowDelay.h"
#include "ui/ObjectDestroyer.h"
#include "ui/SelfDestructScript.h"
#include "ui/SpawnedDestroyer.h"

namespace timed {
// Puts one timed component at a time in a small world and checks its target just before and just
// after the wait runs out, counting frames of 1/30 s. The four plain destroyers share
// expectGoneAfter, which builds the object through make and watches it through a reference that
// turns false once the object is gone. The other tests add what a component works on, such as a
// target, a button or a partner container, and read the static flags through which it talks to
// other classes.
class Fixture : public WorldTest {
protected:
    template <typename T>
    fc::Ref<fc::GameObject> make() {
        // The component is added before the world begins, so its wait is counted from the first
        // frame stepped afterwards.
        auto& o = world->createObject("timed");
        o.addComponent<T>();
        world->begin();
        return fc::Ref<fc::GameObject>(o);
    }
    // Still there after `framesBefore` frames of 1/30 s, gone two frames later.
    template <typename T>
    void expectGoneAfter(int framesBefore) {
        auto o = make<T>();
        frames(framesBefore);
        EXPECT_TRUE(o);
        frames(2);
        EXPECT_FALSE(o);
    }
};
// These suite names hide the components of the same name, so the tests pass the component types
// with a leading ::.
class AutoDestruct : public Fixture {};
class ObjectDestroyer : public Fixture {};
class SelfDestructScript : public Fixture {};
class DestroyTimer : public Fixture {};
class SpawnedDestroyer : public Fixture {};
class ObjShowDelay : public Fixture {};
class ButtonDelayer : public Fixture {};
class ButtonInteractableDelayer : public Fixture {};

// 23 frames are 0.77 s and 25 are 0.83 s, either side of the 0.8 s wait. The three tests below
// bracket theirs in the same way.
TEST_F(AutoDestruct, RemovesItsObjectAfterPointEightSeconds) { expectGoneAfter<::AutoDestruct>(23); }
TEST_F(ObjectDestroyer, RemovesItsObjectAfterOneAndAHalfSeconds) { expectGoneAfter<::ObjectDestroyer>(44); }
TEST_F(SelfDestructScript, RemovesItsObjectAfterThreeSeconds) { expectGoneAfter<::SelfDestructScript>(89); }
TEST_F(DestroyTimer, RemovesItsObjectAfterFiveSeconds) { expectGoneAfter<::DestroyTimer>(149); }

TEST_F(AutoDestruct, PauseFreezesTheWait) {
    auto o = make<::AutoDestruct>();
    frames(10);
    world->setTimeScale(0);
    frames(100);
    EXPECT_TRUE(o);
    world->setTimeScale(1);
    // With the 10 frames before the pause this makes 25 scaled frames, 0.83 s. The 100 paused ones
    // must add nothing.
    frames(15);
    EXPECT_FALSE(o);
}

TEST_F(SpawnedDestroyer, HidesAndStartsAfreshWhenShownAgain) {
    auto o = make<::SpawnedDestroyer>();
    frames(30);   // 1.0 s, then something else hides it
    o->setActive(false);
    o->setActive(true);
    // 44 frames are 1.47 s since the second showing. Had the first wait gone on, its last half
    // second would have run out long before.
    frames(44);
    EXPECT_TRUE(o->activeSelf());
    frames(2);
    EXPECT_TRUE(o);
    // The object still exists and is merely inactive, unlike with the destroyers above.
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(ObjectDestroyer, GoesAtOnceWhenHidden) {
    auto o = make<::ObjectDestroyer>();
    frames(3);
    o->setActive(false);
    frames(1);
    EXPECT_FALSE(o);
}

TEST_F(ObjShowDelay, ShowsItsTargetOnce) {
    auto& target = world->createObject("target");
    target.setActive(false);
    auto& o = world->createObject("delay");
    o.addComponent<::ObjShowDelay>().showThis = &target;
    world->begin();
    // 6 frames are 0.2 s and 8 are 0.27 s, so the target appears between them.
    frames(6);
    EXPECT_FALSE(target.activeSelf());
    frames(2);
    EXPECT_TRUE(target.activeSelf());
    target.setActive(false);
    o.setActive(false);
    // Switching the delay object off and on must not start a second wait. 30 frames is far longer
    // than the first one took.
    o.setActive(true);
    frames(30);
    EXPECT_FALSE(target.activeSelf());
}

TEST_F(ButtonDelayer, CallsThePartnerBackAndOpensLater) {
    auto& screen = world->createObject("screen");
    screen.setActive(false);
    screen.addComponent<fc::Canvas>();
    auto& accept = world->createObject("accept", &screen);
    auto& button = accept.addComponent<fc::Button>();
    int clicks = 0;
    button.onClick.push_back([&] { clicks++; });
    auto& container = world->createObject("PartnerCharContainer");
    accept.addComponent<::ButtonDelayer>().partnerContainer = &container;
    world->begin();
    PlayerScript::destroyPartner = true;
    screen.setActive(true);
    // No frame has run since the screen came on, so the button is locked and the flags are set
    // within setActive itself.
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(PlayerScript::destroyPartner);
    EXPECT_TRUE(SpawnerB::spawningPartner);
    // Tapped while locked: the press is dropped and not kept for later, so the count below ends at
    // 1.
    world->input().queueTap(button.screenCentre());
    frames(10);
    EXPECT_EQ(clicks, 0);
    frames(6);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(PlayerTurnScript::reloadPartner);
    world->input().queueTap(button.screenCentre());
    frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonDelayer, APartnerStillStandingStaysAndNoSecondOneJoinsIt) {
    auto& screen = world->createObject("screen");
    screen.setActive(false);
    screen.addComponent<fc::Canvas>();
    auto& accept = world->createObject("accept", &screen);
    accept.addComponent<fc::Button>();
    auto& container = world->createObject("PartnerCharContainer");
    accept.addComponent<::ButtonDelayer>().partnerContainer = &container;
    auto& standing = world->createObject("Char2", &container);
    world->begin();

    // The offer shown again before the partner of the last one left: it stays, no second one.
    PlayerScript::destroyPartner = true;
    // Lowered by hand, so that a raised flag after the showing could come from nothing but the
    // component.
    SpawnerB::spawningPartner = false;
    screen.setActive(true);
    EXPECT_FALSE(PlayerScript::destroyPartner);
    EXPECT_FALSE(SpawnerB::spawningPartner);

    // One already leaving does not count: a new one is called.
    screen.setActive(false);
    // No frame runs between destroy() and the next showing, so the character has to be discounted
    // as soon as its removal is asked for.
    standing.destroy();
    screen.setActive(true);
    EXPECT_TRUE(SpawnerB::spawningPartner);
    EXPECT_EQ(world->log().contentFaultCount(), 0);
}

TEST_F(ButtonInteractableDelayer, HoldsTheButtonAMoment) {
    auto& o = world->createObject("b");
    auto& button = o.addComponent<fc::Button>();
    o.addComponent<::ButtonInteractableDelayer>();
    SelectionCamScript::destroyJustPartnerDummy = true;
    world->begin();
    EXPECT_FALSE(button.interactable);
    // 17 frames are 0.57 s and 19 are 0.63 s, so the button opens between them.
    frames(17);
    EXPECT_FALSE(button.interactable);
    frames(2);
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(SelectionCamScript::destroyJustPartnerDummy);
}

}   // namespace timed
