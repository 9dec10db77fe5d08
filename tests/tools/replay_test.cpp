/*
 * Replays the search from many two-queen starts and checks how each run ended. Both tests pass
 * their reports to one checker, which verifies the final boards and collects the starts that ran
 * into the limit. The tests then compare that set, or its size, with the expected result.
 */
#include "replay.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "known_results.h"
#include "queens_oracle.h"

namespace velmar::replay {
namespace {

// Every start ends with a solution that keeps queen 0, or at the limit with
// the two starting queens back on an otherwise empty board.
void ExpectSoundEnds(const std::vector<RunReport>& reports, std::set<std::pair<int, int>>& limits)
{
    for (const RunReport& report : reports) {
        // Squares count row by row from 0, so 52 becomes row 6, column 4.
        const std::pair<int, int> first{report.first / 8, report.first % 8};
        const std::pair<int, int> second{report.second / 8, report.second % 8};
        EXPECT_EQ(report.table[0], first) << FormatLine(report);
        if (report.run.end == SearchEnd::Solved) {
            EXPECT_TRUE(testing::IsSolution({report.table.begin(), report.table.end()})) << FormatLine(report);
            continue;
        }
        // A failed ASSERT leaves only this helper; the calling test still goes on to compare the
        // limits gathered so far.
        ASSERT_EQ(report.run.end, SearchEnd::Limit) << FormatLine(report);
        limits.emplace(report.first, report.second);
        EXPECT_EQ(report.table[1], second) << FormatLine(report);
        for (std::size_t i = 2; i < report.table.size(); ++i) {
            EXPECT_EQ(report.table[i], std::make_pair(-1, -1)) << FormatLine(report);
        }
    }
}

TEST(EveryStart, RandomStartsEndInASolutionOrAtOneOfTheElevenKnownLimits)
{
    const auto reports = ReplayRandomStarts(std::thread::hardware_concurrency());
    ASSERT_EQ(reports.size(), 2492u);
    std::set<std::pair<int, int>> limits;
    ExpectSoundEnds(reports, limits);
    EXPECT_EQ(limits, (std::set<std::pair<int, int>>(testing::kLimitStarts.begin(), testing::kLimitStarts.end())));
}

TEST(EveryStart, TwoQueensByHandReachTheLimitThirtyThreeTimes)
{
    const auto reports = ReplayHandPairs(std::thread::hardware_concurrency());
    // 2576 is the number of ordered pairs of squares on an 8x8 board from which two queens do not
    // attack each other.
    ASSERT_EQ(reports.size(), 2576u);
    std::set<std::pair<int, int>> limits;
    ExpectSoundEnds(reports, limits);
    EXPECT_EQ(limits.size(), 33u);
    EXPECT_TRUE(limits.contains({63, 52}) && limits.contains({63, 53}));
}

}  // namespace
}  // namespace velmar::replay
