#pragma once

#include <cstdint>
#include <random>

namespace velmar::ui {

// The random numbers of a real game: seeded from the system clock at every
// random start, uniform in [0, 1).
class ClockSeededRandom {
public:
    void Seed();
    void Seed(std::uint64_t seed);  // the same numbers again, for a test
    double Next();

private:
    std::mt19937_64 generator_;
};

}  // namespace velmar::ui
