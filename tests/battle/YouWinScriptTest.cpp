/*
 * Wins a started battle in a HealthBench and steps it at 30 frames a second to see when the draw
 * opens and whether the watched-video count picks the other one.
 */
#include <gtest/gtest.h>

#include "HealthBench.h"
#include "battle/YouWinScript.h"

using healthtest::HealthBench;

TEST(YouWinScript, OffersTheOptionsThreeSecondsAfterOpeningOncePerOpening) {
    struct Row {
        const char* name;
        int watched;
        const char* offered;
        const char* notOffered;
    } rows[] = {{"no video watched", 0, "BonusPick1", "BonusPick2"},
                {"a video watched", 1, "BonusPick2", "BonusPick1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HealthBench bench;
        bench.startBattle();
        CharSpaceScript::commercialWatched = row.watched;
        HealthBarScript::Youwinning = true;
        bench.frames(1);
        // With the frame before, 89 frames is 2.97 s; the four that follow make 93, or 3.1 s.
        bench.frames(88);   // just under 3 s
        EXPECT_FALSE(bench.shown(row.offered));
        bench.frames(4);
        EXPECT_TRUE(bench.shown(row.offered));
        EXPECT_FALSE(bench.shown(row.notOffered));

        // Once per opening: taken away, it stays away.
        bench.object(row.offered).setActive(false);
        bench.frames(120);
        EXPECT_FALSE(bench.shown(row.offered));

        // A new opening counts again from 3 s.
        bench.object("YouWin").setActive(false);
        // The window stays inactive for a whole frame, so the closing is not undone before the
        // world has run.
        bench.frames(1);
        bench.object("YouWin").setActive(true);
        bench.frames(85);
        EXPECT_FALSE(bench.shown(row.offered));
        bench.frames(8);
        EXPECT_TRUE(bench.shown(row.offered));
    }
}
