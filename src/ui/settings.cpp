/*
 * Translates the settings to stored texts and back, so that what SettingsToStore writes
 * ReadSettings accepts.
 */
#include "settings.h"

namespace velmar::ui {

Settings ReadSettings(const StoredValue& stored)
{
    Settings settings;
    if (const std::optional<std::string> tempo = stored(kTempoKey)) {
        settings.tempo = TempoNamed(*tempo).value_or(kStartTempo);
    }
    if (const std::optional<std::string> open = stored(kHistoryKey)) {
        settings.historyOpen = *open == "1";
    }
    return settings;
}

std::vector<std::pair<std::string_view, std::string>> SettingsToStore(const Settings& settings)
{
    // The tempo is stored by its option word, not its number, so reordering the levels leaves
    // stored values valid.
    return {{kTempoKey, std::string(LevelOf(settings.tempo).option)}, {kHistoryKey, settings.historyOpen ? "1" : "0"}};
}

}  // namespace velmar::ui
