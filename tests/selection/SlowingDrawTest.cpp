// The card draw's phases and timing on their own, stepped at the game's 1/30 s: what the hero,
// partner and after-win screens rely on when they draw their values on the flips it asks for.
#include "selection/SlowingDraw.h"

#include <gtest/gtest.h>

#include <vector>

#include "signals/SoundRequests.h"

namespace selection_test {

namespace {

using Draw = ::SlowingDraw;
constexpr float kStep = 1.0f / 30;

// The steps at which the draw asked for a flip, and of which kind, over `steps` steps; every
// flip's sound request is taken as it comes, so each one is counted once.
struct Flips {
    std::vector<int> flipSteps;
    std::vector<Draw::Flip> kinds;
    int sounds = 0;
};

Flips stepFor(Draw& draw, int steps) {
    Flips run;
    for (int i = 0; i < steps; ++i) {
        const Draw::Flip due = draw.step(kStep);
        if (SoundRequests::FlipCardOn) ++run.sounds;
        SoundRequests::FlipCardOn = false;
        if (due == Draw::Flip::None) continue;
        run.flipSteps.push_back(i);
        run.kinds.push_back(due);
    }
    return run;
}

// The fixture carries the name of the class under test, so the draw is reached as Draw.
class SlowingDraw : public ::testing::Test {
protected:
    void SetUp() override { SoundRequests::FlipCardOn = false; }
};

}   // namespace

// Stopped, the flips come ever slower, each with its sound, and one last flip about two seconds
// and a dozen flips later settles the draw; a settled draw flips no more.
TEST_F(SlowingDraw, StoppedDrawSlowsForAboutTwoSecondsAndSettlesOnOneLastFlip) {
    Draw draw;
    draw.open();
    const Flips fast = stepFor(draw, 30);
    EXPECT_EQ(fast.flipSteps.size(), 15u) << "a fast flip every 0.05 s, on every second step";
    EXPECT_EQ(fast.sounds, 0) << "the fast flips are silent";

    draw.stop();
    const Flips slowing = stepFor(draw, 120);
    ASSERT_FALSE(slowing.kinds.empty());
    EXPECT_EQ(slowing.kinds.back(), Draw::Flip::Last);
    for (std::size_t i = 0; i + 1 < slowing.kinds.size(); ++i) EXPECT_EQ(slowing.kinds[i], Draw::Flip::Slowing);
    for (std::size_t i = 2; i < slowing.flipSteps.size(); ++i)
        EXPECT_GE(slowing.flipSteps[i] - slowing.flipSteps[i - 1], slowing.flipSteps[i - 1] - slowing.flipSteps[i - 2])
            << "flip " << i << " came sooner than the one before";
    const float settledAfter = static_cast<float>(slowing.flipSteps.back() + 1) * kStep;
    EXPECT_GT(settledAfter, 1.6f);
    EXPECT_LT(settledAfter, 2.4f);
    EXPECT_GE(slowing.kinds.size(), 9u);
    EXPECT_LE(slowing.kinds.size(), 15u);
    EXPECT_EQ(slowing.sounds, static_cast<int>(slowing.kinds.size())) << "every slowing flip sounds";
    EXPECT_TRUE(draw.hasSettled());

    const Flips after = stepFor(draw, 60);
    EXPECT_TRUE(after.kinds.empty());
    EXPECT_EQ(after.sounds, 0);
}

// How a settled draw starts flipping again: a restart (a re-spin, flipping again after a win)
// flips at its first step; a new opening waits a whole fast interval first. A draw settled at once
// (a direct choice, the pair kept) never flips while it stays so.
TEST_F(SlowingDraw, StartsFlippingAgainAsEachWayOfRestartingSays) {
    struct Row {
        const char* name;
        void (*settle)(Draw&);
        void (*again)(Draw&);
        int firstFlipStep;
    };
    const Row rows[] = {
        {"settled by slowing, restarted", [](Draw& d) { d.stop(), (void)stepFor(d, 120); },
         [](Draw& d) { d.restart(); }, 0},
        {"settled by slowing, opened", [](Draw& d) { d.stop(), (void)stepFor(d, 120); }, [](Draw& d) { d.open(); }, 1},
        {"settled at once, restarted", [](Draw& d) { d.settleNow(), (void)stepFor(d, 3); },
         [](Draw& d) { d.restart(); }, 0},
        {"flipping, next step asked for", [](Draw& d) { (void)stepFor(d, 1); }, [](Draw& d) { d.flipAtNextStep(); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Draw draw;
        draw.open();
        row.settle(draw);
        row.again(draw);
        EXPECT_FALSE(draw.isStopped());
        EXPECT_FALSE(draw.hasSettled());
        const Flips run = stepFor(draw, 4);
        ASSERT_FALSE(run.flipSteps.empty());
        EXPECT_EQ(run.flipSteps.front(), row.firstFlipStep);
        EXPECT_EQ(run.kinds.front(), Draw::Flip::Fast);
        EXPECT_EQ(run.sounds, 0);
    }

    Draw chosen;
    chosen.open();
    chosen.settleNow();
    const Flips run = stepFor(chosen, 90);
    EXPECT_TRUE(run.kinds.empty()) << "a draw settled at once does not slow down first";
    EXPECT_EQ(run.sounds, 0);
}

// A draw keeps to the pace its screen gives: its intervals, its settling point, its sound.
TEST_F(SlowingDraw, KeepsToThePaceItIsGiven) {
    Draw::Pace pace;
    pace.InitialSpeed = 0.1f;
    pace.settledSpeed = 0.15f;
    pace.flipSound = nullptr;
    Draw draw(pace);
    draw.open();
    const Flips fast = stepFor(draw, 30);
    EXPECT_EQ(fast.flipSteps.size(), 10u) << "a fast flip every 0.1 s";
    draw.stop();
    const Flips slowing = stepFor(draw, 60);
    ASSERT_FALSE(slowing.kinds.empty());
    EXPECT_EQ(slowing.kinds.back(), Draw::Flip::Last);
    EXPECT_LT(static_cast<float>(slowing.flipSteps.back() + 1) * kStep, 0.6f) << "it settles at 0.15 s between flips";
    EXPECT_EQ(slowing.sounds, 0) << "a draw given no sound flips silently";
}

}   // namespace selection_test
