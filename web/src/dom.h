#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "input_path.h"

// The page's document, as the JavaScript around the core keeps it: every call
// goes to one method of the page object that web/js/bridge.js hands to the core.
namespace velmar::web::dom {

void SetSquareColour(std::int16_t iField, std::string_view css);
void SetSquareName(std::int16_t iField, std::string_view name);
void MoveMarker(std::int16_t iDame, int left, int top, std::string_view place);
void MarkerToFront(std::int16_t iDame);
void SetStatus(std::string_view text);
void SetButtonEnabled(int control, bool enabled);
void SetStartCaption(std::string_view caption);
void SetCheckButtonVisible(bool visible);
void SetCheckBox(bool checked);
// One '1' or '0' per command of the command table.
void SetCommandsEnabled(std::string_view flags);
void SetTempo(int tempo, std::string_view tooltip);
void SetCursor(std::int16_t iField);
void OpenInfo();
void CloseInfo();
void CloseWindow();
void ShowHelp();
void ShowHistory(bool open);
// One moment of the Suchverlauf, as JSON; `announce`: a screen reader hears its reason.
void SetHistoryPage(std::string_view json, bool announce);
// The textbook pane instead, as JSON; `announce`: a screen reader hears its words.
void SetLessonView(std::string_view json, bool announce);

// The page's description in another language, as JSON: the page takes its texts from it.
void SetTexts(std::string_view json);

// What the page keeps between two visits, under the game's names.
std::optional<std::string> ReadSetting(std::string_view key);
void KeepSetting(std::string_view key, std::string_view value);

// The player's input, queued by the page in the order it came, each packed
// into one number: value * kInputKinds + kind; a scroll's value may be below 0.
inline constexpr int kInputKinds = static_cast<int>(ui::InputKind::LessonScroll) + 1;
// The largest value that packs into one number.
inline constexpr int kLargestInputValue = (std::numeric_limits<int>::max() - kInputKinds) / kInputKinds;
// The next input; with `dialogOnly`, the next one for the info dialog.
std::optional<ui::Input> TakeInput(bool dialogOnly);

}  // namespace velmar::web::dom
