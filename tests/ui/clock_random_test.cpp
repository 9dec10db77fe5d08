#include "clock_random.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "solver.h"

namespace velmar::ui {
namespace {

TEST(ClockSeededRandom, NumbersStayBelowOneAndDrawEverySquareTheSearchCanStartOn)
{
    ClockSeededRandom random;
    random.Seed(20261215);
    std::set<int> drawn;
    for (int i = 0; i < 20000; ++i) {
        const double number = random.Next();
        ASSERT_GE(number, 0.0);
        ASSERT_LT(number, 1.0);
        drawn.insert(static_cast<int>(number * kDrawableSquares));
    }
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kDrawableSquares));
    EXPECT_EQ(*drawn.rbegin(), kDrawableSquares - 1);
}

std::vector<double> FirstNumbers(ClockSeededRandom& random)
{
    std::vector<double> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(random.Next());
    }
    return first;
}

TEST(ClockSeededRandom, TheSameSeedGivesTheSameGameAndTheClockAnotherOne)
{
    ClockSeededRandom one;
    ClockSeededRandom other;
    one.Seed(7);
    other.Seed(7);
    EXPECT_EQ(FirstNumbers(one), FirstNumbers(other));
    other.Seed();
    EXPECT_NE(FirstNumbers(one), FirstNumbers(other));
}

TEST(ClockSeededRandom, AFixedSeedTakesTheClocksPlaceAtEveryRandomStartUntilItIsTakenAway)
{
    ClockSeededRandom seeded;
    seeded.Seed(3);
    const std::vector<double> ofThree = FirstNumbers(seeded);

    ClockSeededRandom fixed;
    fixed.FixSeed(3);
    for (int start = 0; start < 2; ++start) {
        fixed.Seed();
        EXPECT_EQ(FirstNumbers(fixed), ofThree) << "random start " << start;
    }
    fixed.FixSeed(std::nullopt);
    fixed.Seed();
    EXPECT_NE(FirstNumbers(fixed), ofThree) << "the clock again";
}

TEST(ReadSeed, TakesDecimalDigitsAloneThatFitSixtyFourBits)
{
    const struct {
        std::string_view text;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"3", 3},
        {"0", 0},
        {"0042", 42},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSeed(c.text), c.seed) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace velmar::ui
