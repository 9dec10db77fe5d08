/*
 * Keeps each setting as a text value under one registry key of the current user, UTF-8 in the
 * program and UTF-16 in the registry. Reading hands StoredText over as the lookup. Neither reading
 * nor storing checks for the portable marker; that is up to the caller.
 */
#include "stored_settings.h"

#include <optional>
#include <string>

#include "text.h"
#include "win32.h"

namespace velmar::win32 {
namespace {

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A path that was cut returns the full buffer size, so the buffer doubles, from 260 to 520 and
    // on, until the length is smaller.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// A value that is not text counts as missing.
std::optional<std::string> StoredText(std::string_view name)
{
    const std::wstring value = Widen(name);
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, value.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The size is in bytes: 10 bytes make 5 characters, plus one zero that the search below is
    // sure to find.
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, value.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    text.resize(text.find(L'\0'));
    return Narrow(text);
}

}  // namespace

bool RunsPortable()
{
    return GetFileAttributesW((ProgramFolder() + kPortableMarker).c_str()) != INVALID_FILE_ATTRIBUTES;
}

ui::Settings ReadStoredSettings()
{
    return ui::ReadSettings(StoredText);
}

// Kept as far as the registry lets: a game whose settings cannot be written still plays.
void StoreSettings(const ui::Settings& settings)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return;
    }
    for (const auto& [name, value] : ui::SettingsToStore(settings)) {
        const std::wstring text = Widen(value);
        // The size counts bytes and includes the closing zero: "ab" is stored as 6.
        RegSetValueExW(key, Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
}

}  // namespace velmar::win32
