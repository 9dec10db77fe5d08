#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "tempo.h"

// What the game keeps between two starts: the tempo, whether the
// Suchverlauf is open, and the language. Each front end keeps them where its platform keeps
// such things, as text under these names; the described window's start is
// never a setting.
namespace velmar::ui {

struct Settings {
    Tempo tempo = kStartTempo;
    bool historyOpen = false;
    Language language = kStartLanguage;
    friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::string_view kTempoKey = "tempo";
inline constexpr std::string_view kHistoryKey = "suchverlauf";
inline constexpr std::string_view kLanguageKey = "sprache";

// The stored text of a name, if there is one.
using StoredValue = std::function<std::optional<std::string>(std::string_view key)>;

// The settings as stored; a value that is missing, unknown or damaged gives the default.
Settings ReadSettings(const StoredValue& stored);
// The names and texts to store.
std::vector<std::pair<std::string_view, std::string>> SettingsToStore(const Settings& settings);

}  // namespace velmar::ui
