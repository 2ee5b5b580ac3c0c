// A picture's opacity going back and forth between its lowest and highest values.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "TestWorld.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Ui.h"
#include "ui/BlinkingAlphaScript.h"

namespace blinking_alpha {
class BlinkingAlphaScriptFixture : public WorldTest {
protected:
    ::BlinkingAlphaScript& make(float low, float high, float rate) {
        fc::GameObject& o = world->createObject("Blinking");
        image = &o.addComponent<fc::Image>();
        image->color = fc::Vec4(0.9f, 0.2f, 0.3f, 1);
        auto& blink = o.addComponent<::BlinkingAlphaScript>();
        blink.startingAlphaValue = low;
        blink.destinedAlphaValue = high;
        blink.alphaRate = rate;
        world->begin();
        return blink;
    }
    fc::Image* image = nullptr;
};

class BlinkingAlphaScript : public BlinkingAlphaScriptFixture {};

TEST_F(BlinkingAlphaScript, RisesAndFallsTwoSecondsEachWayKeepingTheColour) {
    make(0.0f, 1.0f, 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);   // starts at the lowest
    float lowest = 1, highest = 0;
    int peakFrame = 0, troughFrame = 0;
    for (int f = 2; f <= 150; ++f) {
        frames(1);
        const float a = image->color.a;
        if (a > highest) {
            highest = a;
            peakFrame = f;
        }
        if (f > 70 && a < lowest) {
            lowest = a;
            troughFrame = f;
        }
        EXPECT_FLOAT_EQ(image->color.r, 0.9f);
        EXPECT_FLOAT_EQ(image->color.g, 0.2f);
    }
    // two seconds up, two seconds down, overshooting each end by at most one frame's change
    EXPECT_NEAR(peakFrame, 61, 1);
    EXPECT_NEAR(troughFrame, 121, 3);   // the sums of frame times drift by a frame or two
    EXPECT_LE(highest, 1.0f + 0.5f / 30 + 1e-5f);
    EXPECT_GE(lowest, -0.5f / 30 - 1e-5f);
}

TEST_F(BlinkingAlphaScript, RaisedLowestOpacityIsNeverUndershotByMoreThanAFrame) {
    make(0.2f, 1.0f, 0.5f);
    float lowest = 1;
    for (int f = 0; f < 400; ++f) {
        frames(1);
        lowest = std::min(lowest, image->color.a);
    }
    EXPECT_GE(lowest, 0.2f - 0.5f / 30 - 1e-5f);
    EXPECT_LE(lowest, 0.2f + 1e-5f);
}

TEST_F(BlinkingAlphaScript, LowEndWinsWhenBothEndsAreReached) {
    // a lowest value above the highest: both tests hold at every value in between, and the low
    // end's, tested last, keeps the opacity rising back to it each time it dips
    make(0.6f, 0.4f, 0.5f);
    const float change = 0.5f / 30;
    for (int f = 0; f < 100; ++f) {
        frames(1);
        EXPECT_GE(image->color.a, 0.6f - change - 1e-5f) << "frame " << f;
        EXPECT_LE(image->color.a, 0.6f + change + 1e-5f) << "frame " << f;
    }
}

TEST_F(BlinkingAlphaScript, TheBattlesCueMarksBreatheInTheirOwnColours) {
    world = std::make_unique<fc::World>(settings());
    content::buildScene(*world);
    world->begin();
    content::requestBattle(*world, {1, 2, 3});
    fc::GameObject& guide = *world->find("MiddleGuideUI");
    for (int f = 0; f < 900 && !guide.activeInHierarchy(); ++f) frames(1);
    ASSERT_TRUE(guide.activeInHierarchy()) << "the battle's attack phase never came";
    for (const char* name : {"PunchCue", "KickCombo"}) {
        SCOPED_TRACE(name);
        fc::GameObject& mark = *world->find(name);
        ASSERT_NE(mark.getComponent<::BlinkingAlphaScript>(), nullptr);
        auto* picture = mark.getComponent<fc::Image>();
        const fc::Vec3 base(picture->color);
        mark.setActive(true);   // as the turn controller raises a cue
        float lowest = 1, highest = 0;
        for (int f = 0; f < 40; ++f) {
            frames(1);
            lowest = std::min(lowest, picture->color.a);
            highest = std::max(highest, picture->color.a);
            EXPECT_EQ(fc::Vec3(picture->color), base);
        }
        EXPECT_LT(lowest, 0.5f);
        EXPECT_GT(lowest, 0.4f);
        EXPECT_GT(highest, 0.98f);
    }
    expectNoContentFaults();
}

}   // namespace blinking_alpha
