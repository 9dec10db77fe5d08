#include "clock_random.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <system_error>

namespace velmar::ui {

void ClockSeededRandom::Seed()
{
    if (fixedSeed_) {
        Seed(*fixedSeed_);
        return;
    }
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

std::optional<std::uint64_t> ReadSeed(std::string_view text)
{
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    // For an unsigned number from_chars takes neither a sign nor a blank.
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return seed;
}

std::optional<std::uint64_t> SeedFromEnvironment()
{
    const char* seed = std::getenv("VELMAR_RANDOM_SEED");
    return seed == nullptr ? std::nullopt : ReadSeed(seed);
}

}  // namespace velmar::ui
