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
    if (const std::optional<std::string> code = stored(kLanguageKey)) {
        const std::optional<Language> language = LanguageOfCode(*code);
        settings.language = language == Language::English ? Language::English : Language::Deutsch;
    }
    return settings;
}

std::vector<std::pair<std::string_view, std::string>> SettingsToStore(const Settings& settings)
{
    return {{kTempoKey, std::string(LevelOf(settings.tempo).option)},
            {kHistoryKey, settings.historyOpen ? "1" : "0"},
            {kLanguageKey, std::string(LanguageCode(settings.language))}};
}

}  // namespace velmar::ui
