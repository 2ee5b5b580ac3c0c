/*
 * Checks frame-time quantiles and the summary text against the known samples 1 to 100.
 */
#include "frontend/window/FrameTimes.h"

#include <gtest/gtest.h>

TEST(FrameTimes, MedianAndP99ByNearestRankOverAllOrTheLatestFrames) {
    frontend::FrameTimes t;
    for (int i = 1; i <= 100; ++i) t.add(i);
    EXPECT_DOUBLE_EQ(t.quantile(0.5), 50);
    EXPECT_DOUBLE_EQ(t.quantile(0.99), 99);
    EXPECT_DOUBLE_EQ(t.quantile(1.0), 100);
    // Rank 0.5 * 10 = 5 takes the fifth smallest, not the mean of 95 and 96.
    EXPECT_DOUBLE_EQ(t.quantile(0.5, 10), 95);   // the last ten: 91..100
    EXPECT_EQ(t.summary(), "frame time over 100 frames: median 50.00 ms, p99 99.00 ms");
}
