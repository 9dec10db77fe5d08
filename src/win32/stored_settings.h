#pragma once

#include <functional>

#include "settings.h"

// The settings in the registry, HKEY_CURRENT_USER\Software\Velmar, one text
// value a name ("tempo", "suchverlauf"). The portable program keeps none: it
// is the one with the file velmar.portable beside velmar.exe.
namespace velmar::win32 {

inline constexpr wchar_t kSettingsKey[] = L"Software\\Velmar";
inline constexpr wchar_t kPortableMarker[] = L"velmar.portable";

// True when velmar.portable lies beside the running program.
bool RunsPortable();

ui::Settings ReadStoredSettings();
void StoreSettings(const ui::Settings& settings);

}  // namespace velmar::win32
