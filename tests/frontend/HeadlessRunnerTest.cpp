// The headless runner tells the screens coming up in order, and the same flags give the same log.
#include <gtest/gtest.h>

#include "frontend/runner/HeadlessRunner.h"
#include "platform/Log.h"

namespace {
std::vector<std::string> run(frontend::Options o) {
    auto log = std::make_shared<fc::Log>();
    o.log = log;
    frontend::runHeadless(o);
    return log->lines();
}
}   // namespace

TEST(HeadlessRunner, StartUpBringsTheScreensUpInOrder) {
    frontend::Options o;
    o.headless = true;
    o.frames = 200;
    o.battle = {1, 2, 3};
    // the banner's first load (test-device request) and its display load, with their log lines
    const std::vector<std::string> expected{
        "HandleAdLoaded event received", "Ad Height: 80, width: 1280", "  1.00 s, frame 30: ChamberContainer shown",
        "HandleAdLoaded event received", "Ad Height: 80, width: 1280", "  2.00 s, frame 60: SelectionRoot shown",
        "  5.00 s, frame 150: MainCanvas shown", "  5.00 s, frame 150: SelectionCanvas shown",
        "  5.03 s, frame 151: Title removed",
        // a first run: the first battle opens with the tutorial
        "  5.77 s, frame 173: PlayingTutorial shown"};
    EXPECT_EQ(run(o), expected);
}

TEST(HeadlessRunner, SameFlagsGiveTheSameLog) {
    frontend::Options o;
    o.headless = true;
    o.frames = 900;
    o.seed = 4;
    o.shuffleUpdates = true;
    o.battle = {4, 5, 6, 7};
    const auto first = run(o);
    EXPECT_EQ(first, run(o));
    EXPECT_FALSE(first.empty());
}

// A content fault in a headless run makes its exit status say so.
TEST(HeadlessRunner, AContentFaultGivesItsOwnExitStatus) {
    for (bool fault : {false, true}) {
        SCOPED_TRACE(fault ? "a fault logged" : "clean");
        frontend::Options o;
        o.headless = true;
        o.frames = 30;
        o.log = fc::Log::quiet();
        if (fault) o.log->contentFault("StageSpawn on StageSpawner: no stage template to spawn");
        EXPECT_EQ(frontend::runHeadless(o), fault ? frontend::kExitContentFault : 0);
    }
}
