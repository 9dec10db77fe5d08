#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

// How fast the window lets a search go: the pace belongs to the window, and
// the search's steps, counts and results never depend on it.
namespace velmar::ui {

enum class Tempo { Sofort, Schnell, Mittel, Langsam };

struct TempoLevel {
    Tempo tempo;
    std::string_view name;           // as the menu shows it
    std::string_view option;         // as the command line takes it
    std::chrono::microseconds step;  // from one event processing of the search to the next; 0: no pacing
    bool paintEveryStep;             // otherwise once a frame
};

// Fastest first.
inline constexpr std::array kTempoLevels = {
    TempoLevel{Tempo::Sofort, "Sofort", "sofort", std::chrono::microseconds(0), false},
    TempoLevel{Tempo::Schnell, "Schnell", "schnell", std::chrono::microseconds(1'000), false},
    TempoLevel{Tempo::Mittel, "Mittel", "mittel", std::chrono::microseconds(10'000), true},
    TempoLevel{Tempo::Langsam, "Langsam", "langsam", std::chrono::microseconds(100'000), true},
};

inline constexpr Tempo kStartTempo = Tempo::Schnell;

constexpr const TempoLevel& LevelOf(Tempo tempo)
{
    return kTempoLevels.at(static_cast<std::size_t>(tempo));
}

// The level a word of the command line or the page's address names.
constexpr std::optional<Tempo> TempoNamed(std::string_view option)
{
    for (const TempoLevel& level : kTempoLevels) {
        if (level.option == option) {
            return level.tempo;
        }
    }
    return std::nullopt;
}

// One level faster or slower; the ends stay where they are.
constexpr Tempo Faster(Tempo tempo)
{
    return tempo == Tempo::Sofort ? tempo : static_cast<Tempo>(static_cast<int>(tempo) - 1);
}
constexpr Tempo Slower(Tempo tempo)
{
    return tempo == Tempo::Langsam ? tempo : static_cast<Tempo>(static_cast<int>(tempo) + 1);
}

}  // namespace velmar::ui
