/*
 * Steps pictures through their pop-in at 30 frames a second and reads the scale off the transform:
 * the growth and settling, the hiding after a time, and the restart flag that the pictures share.
 */
#include <gtest/gtest.h>

#include "battle/MiniWorld.h"
#include "collection/ImageScalingIn.h"

using minitest::MiniWorld;

namespace {
struct Picture {
    fc::GameObject* object;
    ImageScalingIn* pop;
};
Picture picture(MiniWorld& mw, const char* name) {
    fc::GameObject& o = mw.world->createObject(name);
    return {&o, &o.addComponent<ImageScalingIn>()};
}
}   // namespace

TEST(ImageScalingIn, GrowsPastThePeakThenSettlesJustBelowFullSize) {
    MiniWorld mw;
    Picture p = picture(mw, "text");
    // The test runs 135 frames, 4.5 s, so the picture needs more than the 2 s after which it
    // otherwise hides.
    p.pop->timer = 10;
    mw.world->begin();
    mw.frames(45);   // 1.5 s at 0.8 per second: past 1.2
    const float peak = p.object->transform().localScale.x;
    EXPECT_GT(peak, 1.15f);
    mw.frames(60);
    const float settled = p.object->transform().localScale.x;
    EXPECT_LT(settled, 1.0f);
    // Shrinking may pass 1 by one frame's step at most: 0.5 / 30 is about 0.017.
    EXPECT_GT(settled, 1.0f - 0.5f / 30 - 1e-4f);
    mw.frames(30);
    EXPECT_FLOAT_EQ(p.object->transform().localScale.x, settled);
    EXPECT_FLOAT_EQ(p.object->transform().localScale.z, 1);
}

TEST(ImageScalingIn, HidesItselfAfterItsTimeAndStartsAfreshWhenShownAgain) {
    MiniWorld mw;
    Picture p = picture(mw, "text");
    mw.world->begin();
    mw.frames(59);
    EXPECT_TRUE(p.object->activeSelf());
    mw.frames(2);   // 2 s
    EXPECT_FALSE(p.object->activeSelf());
    p.object->setActive(true);
    mw.frames(1);
    // One frame's growth would be about 0.027, so this scale was put back to zero.
    EXPECT_LT(p.object->transform().localScale.x, 0.01f);
}

TEST(ImageScalingIn, RestartRequestRestartsOnlyTheFirstPictureToSeeIt) {
    MiniWorld mw;
    Picture a = picture(mw, "a");
    Picture b = picture(mw, "b");
    mw.world->begin();
    mw.frames(30);
    ImageScalingIn::restartScalingIn = true;
    mw.frames(2);
    EXPECT_FALSE(ImageScalingIn::restartScalingIn);
    const float sa = a.object->transform().localScale.x;
    const float sb = b.object->transform().localScale.x;
    // Exactly one of the two starts over from nothing.
    EXPECT_NE(sa < 0.1f, sb < 0.1f);
}
