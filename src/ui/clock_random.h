#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace velmar::ui {

// The random numbers of a real game: seeded from the system clock at every
// random start, uniform in [0, 1). A test may fix the seed instead, so that
// every random start draws the same squares: from the clock, a few of them
// end at the search's limit.
class ClockSeededRandom {
public:
    void Seed();                    // from the clock, or from the fixed seed
    void Seed(std::uint64_t seed);  // the same numbers again, for a test
    void FixSeed(std::optional<std::uint64_t> seed) { fixedSeed_ = seed; }
    double Next();

private:
    std::mt19937_64 generator_;
    std::optional<std::uint64_t> fixedSeed_;
};

// A seed as a test writes it: decimal digits, nothing else.
std::optional<std::uint64_t> ReadSeed(std::string_view text);

// The seed a test gives a desktop program in VELMAR_RANDOM_SEED; a player sets none.
std::optional<std::uint64_t> SeedFromEnvironment();

}  // namespace velmar::ui
