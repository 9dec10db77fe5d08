/*
 * Moves the settings between a QSettings store and the core, which knows them as pairs of UTF-8
 * text.
 */
#include "stored_settings.h"

#include <optional>
#include <string>

namespace velmar::qt {
namespace {

QString Key(std::string_view key)
{
    // The length goes along because a string_view need not end in a null character.
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

ui::Settings ReadStoredSettings(const QSettings& stored)
{
    return ui::ReadSettings([&stored](std::string_view key) -> std::optional<std::string> {
        const QVariant value = stored.value(Key(key));
        // A missing key becomes nullopt, not an empty text.
        return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
    });
}

void StoreSettings(QSettings& stored, const ui::Settings& settings)
{
    for (const auto& [key, value] : ui::SettingsToStore(settings)) {
        stored.setValue(Key(key), QString::fromStdString(value));
    }
}

}  // namespace velmar::qt
