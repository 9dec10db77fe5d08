#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace velmar::ui {

// The board view's random numbers: seeded from the system clock, uniform in [0, 1).
class ClockRandom {
public:
    void Seed()
    {
        engine_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    }
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // 53 random bits make a double in [0, 1) that can never round up to 1.
    double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace velmar::ui
