// Timed sequences: the first step runs at once, waits are in scaled time, a pause freezes them,
// and a sequence whose object goes inactive never runs its next step.
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

class Stepper : public fc::Component {
public:
    std::vector<std::string> log;
    // Each step logs the frame number it ran in, so a test can tell both how far the sequence got
    // and when. It passes through the three kinds of wait in turn: scaled seconds, the next frame
    // and the end of the frame.
    fc::Sequence timed() {
        log.push_back("start@" + std::to_string(world().frameCount()));
        co_await fc::waitSeconds(1.0f);
        log.push_back("after1s@" + std::to_string(world().frameCount()));
        co_await fc::nextFrame();
        log.push_back("next@" + std::to_string(world().frameCount()));
        co_await fc::endOfFrame();
        log.push_back("eof@" + std::to_string(world().frameCount()) + (sawAfterFrame ? "+after" : ""));
    }
    fc::Sequence endOfFrameTwice() {
        co_await fc::endOfFrame();
        log.push_back("eof1@" + std::to_string(world().frameCount()));
        co_await fc::endOfFrame();
        log.push_back("eof2@" + std::to_string(world().frameCount()));
    }
    fc::Sequence hideSelfThenContinue() {
        log.push_back("hiding");
        // Going inactive does not cut the current step short. The code runs on to the next
        // co_await, and the sequence ends there instead of being resumed.
        gameObject().setActive(false);
        co_await fc::nextFrame();
        log.push_back("never");
    }
    void afterFrameUpdate() override { sawAfterFrame = true; }
    bool sawAfterFrame = false;
};

// Keeps a pattern in its frame across waits and counts the frames in which it found it intact.
class PatternKeeper : public fc::Component {
public:
    int intact = 0, broken = 0;
    fc::Sequence keep(int seed, int waits) {
        // The array is used on both sides of a co_await, so it lives in the coroutine's own frame
        // and not on the stack. If that memory were given to another sequence too early, the
        // values would change.
        int pattern[40];
        // Seeds get ranges that do not overlap: seed 0 writes 0 to 39 and seed 1 writes 41 to 80.
        // A frame overwritten by another keeper is therefore noticed.
        for (int i = 0; i < 40; ++i) pattern[i] = seed * 41 + i;
        for (int w = 0; w < waits; ++w) {
            co_await fc::nextFrame();
            bool same = true;
            for (int i = 0; i < 40; ++i) same = same && pattern[i] == seed * 41 + i;
            (same ? intact : broken)++;
        }
    }
};

class Sequence : public WorldTest {
protected:
    Stepper& make() {
        auto& o = world->createObject("s");
        auto& s = o.addComponent<Stepper>();
        world->begin();
        return s;
    }
};

}   // namespace

TEST_F(Sequence, FirstStepRunsInsideTheStartingCall) {
    auto& s = make();
    s.startSequence(s.timed());
    ASSERT_EQ(s.log.size(), 1u);
    // No frame has run yet, so the count is still 0 and the entry can only come from the starting
    // call itself.
    EXPECT_EQ(s.log[0], "start@0");
}

TEST_F(Sequence, WaitsInScaledTimeAndThenFramesAndEndOfFrame) {
    auto& s = make();
    s.startSequence(s.timed());
    frames(29);   // 0.967 s
    EXPECT_EQ(s.log.size(), 1u);
    frames(1);   // 1.0 s
    ASSERT_EQ(s.log.size(), 2u);
    // The 30th frame brings the wait to 1 second, and the count already reads 30 when the step
    // runs.
    EXPECT_EQ(s.log[1], "after1s@30");
    frames(1);
    ASSERT_EQ(s.log.size(), 4u);
    // One more frame finishes both remaining waits: the next-frame step runs in frame 31, and the
    // end-of-frame wait it then starts is met in that same frame.
    EXPECT_EQ(s.log[2], "next@31");
    EXPECT_EQ(s.log[3], "eof@31+after");
    EXPECT_EQ(s.runningSequenceCount(), 0);
}

TEST_F(Sequence, NothingAdvancesAtTimeScaleZero) {
    auto& s = make();
    s.startSequence(s.timed());
    world->setTimeScale(0);
    // At normal speed 100 frames are over 3 seconds, far more than the wait of 1 second.
    frames(100);
    EXPECT_EQ(s.log.size(), 1u);
    // At half speed a frame adds 1/60 second, so 59 frames give 0.983 and the 60th completes the
    // wait.
    world->setTimeScale(0.5f);
    frames(59);
    EXPECT_EQ(s.log.size(), 1u);
    frames(1);
    EXPECT_EQ(s.log.size(), 2u);
}

TEST_F(Sequence, DeactivatedBeforeItsWaitEndsNeverRunsTheNextStep) {
    auto& s = make();
    s.startSequence(s.timed());
    // Ten frames are a third of a second, so the object goes inactive in the middle of its wait.
    // Becoming active again must not revive the sequence, even after another 2 seconds.
    frames(10);
    s.gameObject().setActive(false);
    frames(60);
    s.gameObject().setActive(true);
    frames(60);
    EXPECT_EQ(s.log.size(), 1u);
    EXPECT_EQ(s.runningSequenceCount(), 0);
}

TEST_F(Sequence, SequenceThatHidesItsOwnObjectEndsThere) {
    auto& s = make();
    s.startSequence(s.hideSelfThenContinue());
    frames(3);
    EXPECT_EQ(s.log, (std::vector<std::string>{"hiding"}));
    EXPECT_EQ(s.runningSequenceCount(), 0);
}

TEST_F(Sequence, EndOfFrameWaitsAreOnePerFrame) {
    auto& s = make();
    // This frame brings the count to 1, so the first wait ends in frame 2. The second wait begins
    // at the end of frame 2 and must not be met by that same end.
    frames(1);
    s.startSequence(s.endOfFrameTwice());
    frames(1);
    frames(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"eof1@2", "eof2@3"}));
}

TEST_F(Sequence, StoppedAndDestroyedSequencesEnd) {
    auto& s = make();
    auto id = s.startSequence(s.timed());
    s.stopSequence(id);
    frames(40);
    EXPECT_EQ(s.log.size(), 1u);
    // The second run is ended by destroying its object while the wait is pending, not by its id.
    s.startSequence(s.timed());
    s.gameObject().destroy();
    frames(40);
    EXPECT_EQ(world->find("s"), nullptr);
}

TEST_F(Sequence, StartingOnAnInactiveObjectRunsNothing) {
    auto& s = make();
    s.gameObject().setActive(false);
    // Calling timed() only creates the sequence; its body has not begun. The log stays empty
    // because an inactive object does not run even the first step.
    s.startSequence(s.timed());
    EXPECT_TRUE(s.log.empty());
}

TEST_F(Sequence, FramesOfEndedSequencesAreReusedWithoutTouchingLiveOnes) {
    auto& o = world->createObject("k");
    auto& k = o.addComponent<PatternKeeper>();
    world->begin();
    std::vector<fc::SequenceId> first;
    for (int i = 0; i < 50; ++i) first.push_back(k.startSequence(k.keep(i, 3)));
    world->frame(1.0f / 30.0f);
    // All 50 keepers have made one check by now. Stopping the even ones leaves 25 that still have
    // two checks to go.
    for (std::size_t i = 0; i < first.size(); i += 2) k.stopSequence(first[i]);   // half end early
    for (int i = 50; i < 100; ++i) k.startSequence(k.keep(i, 2));                 // and their frames are taken again
    world->frames(4);
    EXPECT_EQ(k.broken, 0);
    // The 25 that ran to the end made 3 checks each, the 25 stopped ones 1 each and the 50 later
    // ones 2 each: 75 + 25 + 100 = 200.
    EXPECT_EQ(k.intact, 25 * 3 + 25 * 1 + 50 * 2);
    EXPECT_EQ(k.runningSequenceCount(), 0);
}
