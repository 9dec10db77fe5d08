#include "dom.h"

#include <string>

#include <emscripten/emscripten.h>

// Each text goes over as a pointer and a length: the page decodes it as UTF-8.
// The bodies are JavaScript, which clang-format would take for C++.
// clang-format off
EM_JS(void, velmar_js_call_text, (const char* method, int index, const char* text, int length), {
    Module.page[UTF8ToString(method)](index, new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});
EM_JS(void, velmar_js_call_numbers, (const char* method, int first, int second), {
    Module.page[UTF8ToString(method)](first, second);
});
EM_JS(void, velmar_js_move_marker, (int iDame, int left, int top, const char* place, int length), {
    Module.page.moveMarker(iDame, left, top, new TextDecoder().decode(HEAPU8.subarray(place, place + length)));
});
EM_JS(void, velmar_js_keep_setting, (const char* key, int keyLength, const char* value, int valueLength), {
    const text = (at, length) => new TextDecoder().decode(HEAPU8.subarray(at, at + length));
    Module.page.keepSetting(text(key, keyLength), text(value, valueLength));
});
// The setting's length in UTF-8, -1 for none; with room for it, the setting itself.
EM_JS(int, velmar_js_read_setting, (const char* key, int keyLength, char* buffer, int size), {
    const value = Module.page.readSetting(new TextDecoder().decode(HEAPU8.subarray(key, key + keyLength)));
    if (value === null) {
        return -1;
    }
    const bytes = new TextEncoder().encode(value);
    if (bytes.length <= size) {
        HEAPU8.set(bytes, buffer);
    }
    return bytes.length;
});
EM_JS(int, velmar_js_take_input, (int dialogOnly), { return Module.page.takeInput(dialogOnly !== 0); });
// clang-format on

namespace velmar::web::dom {
namespace {

// A string_view need not end in a null, so its length in bytes goes along. The page turns the
// bytes into its own string during the call, and the text need not outlive it. The method name is
// read up to its null and so must have one.
void CallText(const char* method, int index, std::string_view text)
{
    velmar_js_call_text(method, index, text.data(), static_cast<int>(text.size()));
}

void CallNumbers(const char* method, int first = 0, int second = 0)
{
    velmar_js_call_numbers(method, first, second);
}

}  // namespace

void SetSquareColour(std::int16_t iField, std::string_view css)
{
    CallText("setSquareColour", iField, css);
}

void SetSquareName(std::int16_t iField, std::string_view name)
{
    CallText("setSquareName", iField, name);
}

void MoveMarker(std::int16_t iDame, int left, int top, std::string_view place)
{
    velmar_js_move_marker(iDame, left, top, place.data(), static_cast<int>(place.size()));
}

void MarkerToFront(std::int16_t iDame)
{
    CallNumbers("markerToFront", iDame);
}

void SetStatus(std::string_view text)
{
    // The 0 only fills the index that CallText sends with every text.
    CallText("setStatus", 0, text);
}

void SetButtonEnabled(int control, bool enabled)
{
    CallNumbers("setButtonEnabled", control, enabled ? 1 : 0);
}

void SetStartCaption(std::string_view caption)
{
    CallText("setStartCaption", 0, caption);
}

void SetCheckButtonVisible(bool visible)
{
    CallNumbers("setCheckButtonVisible", visible ? 1 : 0);
}

void SetCheckBox(bool checked)
{
    CallNumbers("setCheckBox", checked ? 1 : 0);
}

void SetCommandsEnabled(std::string_view flags)
{
    CallText("setCommandsEnabled", 0, flags);
}

void SetTempo(int tempo, std::string_view tooltip)
{
    // The tempo travels in the place of the index.
    CallText("setTempo", tempo, tooltip);
}

void SetCursor(std::int16_t iField)
{
    CallNumbers("setCursor", iField);
}

void OpenInfo()
{
    CallNumbers("openInfo");
}

void CloseInfo()
{
    CallNumbers("closeInfo");
}

void CloseWindow()
{
    CallNumbers("closeWindow");
}

void ShowHelp()
{
    CallNumbers("showHelp");
}

void ShowHistory(bool open)
{
    CallNumbers("showHistory", open ? 1 : 0);
}

void SetHistoryPage(std::string_view json, bool announce)
{
    CallText("setHistoryPage", announce ? 1 : 0, json);
}

void SetLessonView(std::string_view json, bool announce)
{
    CallText("setLessonView", announce ? 1 : 0, json);
}

void SetTexts(std::string_view json)
{
    CallText("setTexts", 0, json);
}

std::optional<std::string> ReadSetting(std::string_view key)
{
    std::string value;
    for (;;) {
        const int length = velmar_js_read_setting(key.data(), static_cast<int>(key.size()), value.data(),
                                                  static_cast<int>(value.size()));
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) <= value.size()) {
            value.resize(static_cast<std::size_t>(length));
            return value;
        }
        value.resize(static_cast<std::size_t>(length));
    }
}

void KeepSetting(std::string_view key, std::string_view value)
{
    velmar_js_keep_setting(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size()));
}

// The smallest number for none: no input packs into it.
std::optional<ui::Input> TakeInput(bool dialogOnly)
{
    const int packed = velmar_js_take_input(dialogOnly ? 1 : 0);
    if (packed == std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    const int kind = ((packed % kInputKinds) + kInputKinds) % kInputKinds;
    return ui::Input{static_cast<ui::InputKind>(kind), (packed - kind) / kInputKinds};
}

}  // namespace velmar::web::dom
