// The selection set-up's light change: the selection light at once and about every 5 seconds
// while the set-up is on, left alone while the character viewer is open.
#include <gtest/gtest.h>

#include "LightRig.h"
#include "ui/LightChangeForSelectionCam.h"

namespace light_selection {
class SelectionLightRig : public LightRig {
protected:
    ::LightChangeForSelectionCam& make() {
        auto& change = setUp<::LightChangeForSelectionCam>("Selection", kAimB, 0.55f);
        fc::GameObject& viewer = world->createObject("ViewerCam");
        viewer.setActive(false);
        change.viewerCam = &viewer;
        return change;
    }
};

class LightChangeForSelectionCam : public SelectionLightRig {};

TEST_F(LightChangeForSelectionCam, TurnsTheLightBackAboutEveryFiveSecondsWhileOn) {
    make();
    world->begin();
    setActive("Selection", true);
    frames(30);
    turnElsewhere();
    frames(120);   // 5.0 s since the first round: not yet due
    EXPECT_TRUE(pointsAlong(kElsewhere));
    frames(3);
    EXPECT_TRUE(pointsAlong(kAimB));
    EXPECT_FLOAT_EQ(light->intensity, 0.55f);
}

TEST_F(LightChangeForSelectionCam, LeavesTheLightAloneWhileTheViewerIsOpenButKeepsItsRhythm) {
    auto& change = make();
    world->begin();
    setActive("Selection", true);
    setActive("ViewerCam", true);
    frames(30);
    turnElsewhere();
    frames(160);   // two rounds due meanwhile: the viewer keeps its light
    EXPECT_TRUE(pointsAlong(kElsewhere));
    EXPECT_TRUE(change.keepChecking);
    // the rounds still come every 5 s: closing the viewer is answered by the next one
    setActive("ViewerCam", false);
    EXPECT_TRUE(pointsAlong(kElsewhere));
    const int framesToNextRound = 300 - 190 + 3;
    frames(framesToNextRound - 6);
    EXPECT_TRUE(pointsAlong(kElsewhere));
    frames(6);
    EXPECT_TRUE(pointsAlong(kAimB));
}

TEST_F(LightChangeForSelectionCam, SwitchedOnAgainItRearrangesAgain) {
    auto& change = make();
    world->begin();
    setActive("Selection", true);
    frames(30);   // switched off in the middle of a round's wait
    setActive("Selection", false);
    EXPECT_FALSE(change.keepChecking);
    frames(10);
    setActive("Selection", true);
    frames(30);
    turnElsewhere();
    frames(125);   // the new round started on switching on again comes due
    EXPECT_TRUE(pointsAlong(kAimB));
}

}   // namespace light_selection
