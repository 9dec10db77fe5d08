/*
 * Checks the random numbers that pick a search's starting square: their range, their spread over
 * the drawable squares, and how they depend on the seed.
 */
#include "clock_random.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "solver.h"

namespace velmar::ui {
namespace {

TEST(ClockRandom, NumbersStayBelowOneAndDrawEverySquareTheSearchCanStartOn)
{
    ClockRandom random;
    random.Seed(20261215);
    std::set<int> drawn;
    for (int i = 0; i < 20000; ++i) {
        const double number = random.Next();
        ASSERT_GE(number, 0.0);
        ASSERT_LT(number, 1.0);
        // Truncation maps [0, 1) to 0 up to kDrawableSquares - 1; a number of exactly 1.0 would
        // give a square too many.
        drawn.insert(static_cast<int>(number * kDrawableSquares));
    }
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kDrawableSquares));
    EXPECT_EQ(*drawn.rbegin(), kDrawableSquares - 1);
}

TEST(ClockRandom, TheSameSeedGivesTheSameGameAndTheClockAnotherOne)
{
    const auto numbers = [](ClockRandom& random) {
        std::vector<double> first;
        for (int i = 0; i < 8; ++i) {
            first.push_back(random.Next());
        }
        return first;
    };
    ClockRandom one;
    ClockRandom other;
    one.Seed(7);
    other.Seed(7);
    EXPECT_EQ(numbers(one), numbers(other));
    other.Seed();
    // one is not reseeded and goes on with its ninth number, while other begins anew from the
    // clock.
    EXPECT_NE(numbers(one), numbers(other));
}

}  // namespace
}  // namespace velmar::ui
