// Percentiles of a run's frame times by nearest rank, and the line the game prints with --fps.
#include <gtest/gtest.h>

#include "engine/core/FrameTimes.h"

using engine::FrameTimes;

TEST(FrameTimes, percentiles_takeTheNearestRankOfTheSortedTimes) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0.0);
    for (double ms : {9.0, 1.0, 5.0, 3.0, 7.0, 2.0, 4.0, 6.0, 8.0, 10.0}) times.Add(ms);
    struct Case {
        double share, expected;
    };
    for (const Case& c : {Case{0.0, 1.0}, Case{0.1, 1.0}, Case{0.5, 5.0}, Case{0.55, 6.0}, Case{0.9, 9.0},
                          Case{0.99, 10.0}, Case{1.0, 10.0}, Case{2.0, 10.0}}) {
        SCOPED_TRACE(c.share);
        EXPECT_EQ(times.Percentile(c.share), c.expected);
    }
    EXPECT_EQ(times.Summary(), "frames 10, frame ms p50 5.00 p90 9.00 p99 10.00 max 10.00, 200 fps at p50");
}
