#include "clock_random.h"

#include <chrono>

namespace velmar::ui {

void ClockSeededRandom::Seed()
{
    generator_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void ClockSeededRandom::Seed(std::uint64_t seed)
{
    generator_.seed(seed);
}

double ClockSeededRandom::Next()
{
    // 53 random bits make a double in [0, 1) that can never round up to 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

}  // namespace velmar::ui
