// The pressed-button hint: the hinter shrinks by Speed per second down to nothing and stays
// there; the ring widens four times as fast as it grows in height; hiding puts both back.
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "battle/PusheButtonVisual.h"
#include "content/Scene.h"

namespace {

// The fixture has the same name as the component it tests, so the component is written with a
// leading :: throughout; without it the name would mean the fixture.
class PusheButtonVisual : public WorldTest {
protected:
    // Call once, at the start of a test: the three pointers are null until then. Both references
    // are set before begin, so the component has them by its first frame.
    void lone() {
        hint = &world->createObject("Hint");
        hinter = &world->createObject("Hinter", hint);
        torus = &world->createObject("Torus", hint);
        auto& v = hint->addComponent<::PusheButtonVisual>();
        v.hinter = hinter;
        v.torus = torus;
        world->begin();
    }
    static void expectScale(const fc::GameObject* o, fc::Vec3 want) {
        const fc::Vec3 s = o->transform().localScale;
        EXPECT_NEAR(s.x, want.x, 1e-3f);
        EXPECT_NEAR(s.y, want.y, 1e-3f);
        EXPECT_NEAR(s.z, want.z, 1e-3f);
    }
    fc::GameObject* hint = nullptr;
    fc::GameObject* hinter = nullptr;
    fc::GameObject* torus = nullptr;
};

TEST_F(PusheButtonVisual, AfterOneSecondTheHinterHasLostAFifthAndTheRingHasWidened) {
    lone();
    frames(30);
    expectScale(hinter, {0.8f, 1, 1});
    expectScale(torus, {1.8f, 1.2f, 1});
}

TEST_F(PusheButtonVisual, TheHinterIsGoneAfterFiveSecondsAndHeldAtNothing) {
    lone();
    // 149 frames leave 1 - 149/30 * 0.2, about 0.007, still above zero. Three more pass the
    // five-second mark, where an unclamped scale would read about -0.013, outside expectScale's
    // tolerance.
    frames(149);
    EXPECT_GT(hinter->transform().localScale.x, 0);
    frames(3);
    expectScale(hinter, {0, 1, 1});
    frames(60);
    expectScale(hinter, {0, 1, 1});
    // the ring keeps growing: 7 s in, 1 + 7 * 0.8 wide and 1 + 7 * 0.2 high
    const fc::Vec3 ring = torus->transform().localScale;
    // 149 + 3 + 60 = 212 frames, about 7.07 s, so roughly 6.65 wide and 2.41 high.
    EXPECT_NEAR(ring.x, 1 + 212 / 30.0f * 0.8f, 1e-2f);
    EXPECT_NEAR(ring.y, 1 + 212 / 30.0f * 0.2f, 1e-2f);
}

TEST_F(PusheButtonVisual, HidingPutsBothBackAndTheNextShowingStartsOver) {
    lone();
    frames(45);
    // No frame runs between hiding and the checks, so the reset has to happen in the hide itself.
    hint->setActive(false);
    expectScale(hinter, {1, 1, 1});
    expectScale(torus, {1, 1, 1});
    frames(10);
    hint->setActive(true);
    // The ten hidden frames must not count: these 30 alone give one second's change.
    frames(30);
    expectScale(hinter, {0.8f, 1, 1});
    expectScale(torus, {1.8f, 1.2f, 1});
}

TEST_F(PusheButtonVisual, TheMashingHintRunsWhileItsTapTargetIsShown) {
    content::buildScene(*world);
    world->begin();
    for (const char* target : {"MashTapTarget", "PartnerMashTapTarget"}) {
        SCOPED_TRACE(target);
        fc::GameObject* tap = world->find(target);
        ASSERT_NE(tap, nullptr);
        // The std::string makes this compare text; two bare const char pointers would compare
        // addresses.
        const std::string hintName = target == std::string("MashTapTarget") ? "MashHint" : "PartnerMashHint";
        fc::GameObject* bar = world->find(hintName + "Bar");
        fc::GameObject* ring = world->find(hintName + "Ring");
        ASSERT_TRUE(bar && ring);
        EXPECT_TRUE(bar->isDescendantOf(*tap));
        frames(30);
        expectScale(bar, {1, 1, 1});   // hidden with its target: nothing runs
        tap->setActive(true);
        frames(30);
        expectScale(bar, {0.8f, 1, 1});
        expectScale(ring, {1.8f, 1.2f, 1});
        tap->setActive(false);
        expectScale(bar, {1, 1, 1});
        expectScale(ring, {1, 1, 1});
    }
    expectNoContentFaults();
}

}   // namespace
