#include "page_description.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "command_table.h"
#include "css_colour.h"
#include "cursor_rules.h"
#include "dom.h"
#include "help_text.h"
#include "history_json.h"
#include "info_layout.h"
#include "input_path.h"
#include "json.h"
#include "layout.h"
#include "pixels.h"
#include "spoken_names.h"
#include "velmar_identity.h"

namespace velmar::web {
namespace {

using json::Bool;
using json::Field;
using json::List;
using json::Quoted;

// The height of the caption bar the page draws above each window's inner area.
constexpr int kCaptionBarPx = 22;

std::string Rect(const layout::Rect& twips)
{
    const layout::Rect px = ui::PxRect(twips);
    return "[" + std::to_string(px.left) + "," + std::to_string(px.top) + "," + std::to_string(px.width) + "," +
           std::to_string(px.height) + "]";
}

std::string_view KindName(layout::Kind kind)
{
    switch (kind) {
    case layout::Kind::CommandButton:
        return "button";
    case layout::Kind::CheckBox:
        return "check";
    case layout::Kind::StatusLabel:
        break;
    }
    return "status";
}

// The focus order first: the page's order of elements is its order of focus.
std::string Controls()
{
    std::vector<layout::ControlLayout> ordered;
    for (const Control control : layout::kFocusOrder) {
        for (const layout::ControlLayout& entry : layout::kControls) {
            if (entry.control == control) {
                ordered.push_back(entry);
            }
        }
    }
    for (const layout::ControlLayout& entry : layout::kControls) {
        if (std::find(layout::kFocusOrder.begin(), layout::kFocusOrder.end(), entry.control) ==
            layout::kFocusOrder.end()) {
            ordered.push_back(entry);
        }
    }
    return List(ordered, [](const layout::ControlLayout& control) {
        return "{" + Field("control", std::to_string(static_cast<int>(control.control))) +
               Field("name", Quoted(control.name)) + Field("kind", Quoted(KindName(control.kind))) +
               Field("caption", Quoted(control.caption)) + Field("rect", Rect(control.rect)) +
               Field("enabled", Bool(control.enabled)) + Field("visible", Bool(control.visible), true) + "}";
    });
}

std::string Squares()
{
    std::vector<std::int16_t> squares;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        squares.push_back(i);
    }
    return List(squares, [](std::int16_t i) { return Rect(layout::FeldRect(i)); });
}

// Each square's colour and name as the window opens, before the game has set them.
std::string SquareLooks()
{
    std::vector<std::int16_t> squares;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        squares.push_back(i);
    }
    return Field("squareColours",
                 List(squares, [](std::int16_t i) { return Quoted(CssColour(layout::CheckerboardColour(i))); })) +
           Field("squareNames",
                 List(squares, [](std::int16_t i) { return Quoted(ui::SquareName(i, kNone, ui::SquareMark::None)); }));
}

std::string Markers()
{
    std::vector<std::int16_t> markers;
    for (std::int16_t i = 0; i < kQueens; ++i) {
        markers.push_back(i);
    }
    return List(markers, [](std::int16_t i) {
        return "{" + Field("fill", Quoted(CssColour(layout::kDameFill.at(static_cast<std::size_t>(i))))) +
               Field("name", Quoted(ui::DameName(i))) + Field("place", Quoted(ui::DamePlace(kNone))) +
               Field("rect", Rect({layout::DameLeft(kParkingColumn), layout::DameTop(i), layout::kDameWidth,
                                   layout::kDameHeight})) +
               Field("disc", std::to_string(ui::Px(layout::kDameDisc)), true) + "}";
    });
}

std::string Info()
{
    return "{" + Field("caption", Quoted(info_layout::kCaption)) +
           Field("size", Rect({0, 0, info_layout::kInnerWidth, info_layout::kInnerHeight})) +
           Field("image", Rect(info_layout::kImage1)) + Field("label", Rect(info_layout::kLabel1)) +
           Field("lines", List(info_layout::kInfoLines, [](std::string_view line) { return Quoted(line); })) +
           Field("colour", Quoted(CssColour(info_layout::kTextColour))) +
           Field("points", std::to_string(info_layout::kFontPoints)) + Field("ok", Rect(info_layout::kCommand1)) +
           Field("okCaption", Quoted(info_layout::kOkCaption), true) + "}";
}

std::string Commands()
{
    const ui::Command* previous = nullptr;
    std::string json = "[";
    for (const ui::Command& command : ui::kCommands) {
        const bool separator = previous != nullptr && ui::SeparatorBetween(*previous, command);
        json += std::string(previous != nullptr ? "," : "") + "{" + Field("text", Quoted(command.text)) +
                Field("tempoMenu", Bool(ui::InTempoMenu(command))) + Field("separatorBefore", Bool(separator)) +
                Field("tempo", command.id == ui::CommandId::SetTempo ? std::to_string(static_cast<int>(command.tempo))
                                                                     : std::string("null"));
        if (const std::optional<ui::Shortcut> shortcut = ui::ShortcutOf(command, ui::KeySet::Browser)) {
            json += Field("key", Quoted(ui::BrowserKeyName(shortcut->key))) + Field("ctrl", Bool(shortcut->ctrl)) +
                    Field("shift", Bool(shortcut->shift)) + Field("keyLabel", Quoted(ui::KeyLabel(*shortcut)));
        }
        json += Field("id", std::to_string(static_cast<int>(command.id)), true) + "}";
        previous = &command;
    }
    return json + "]";
}

// Names and the numbers the game gives them, as one object.
template <typename Value, std::size_t N>
std::string NumberedNames(const std::array<std::pair<Value, std::string_view>, N>& names)
{
    std::string json = "{";
    for (std::size_t i = 0; i < N; ++i) {
        json += Field(names[i].second, std::to_string(static_cast<int>(names[i].first)), i + 1 == N);
    }
    return json + "}";
}

// The browser's name of each key that moves the keyboard's frame.
std::string CursorKeys()
{
    return NumberedNames<ui::CursorKey, 6>({{
        {ui::CursorKey::Left, "arrowleft"},
        {ui::CursorKey::Right, "arrowright"},
        {ui::CursorKey::Up, "arrowup"},
        {ui::CursorKey::Down, "arrowdown"},
        {ui::CursorKey::Home, "home"},
        {ui::CursorKey::End, "end"},
    }});
}

// The kinds of input the page hands to the game.
std::string InputKinds()
{
    return NumberedNames<ui::InputKind, 11>({{
        {ui::InputKind::Click, "click"},
        {ui::InputKind::FeldClick, "feldClick"},
        {ui::InputKind::FeldMove, "feldMove"},
        {ui::InputKind::Command, "command"},
        {ui::InputKind::CursorKey, "cursorKey"},
        {ui::InputKind::CursorClick, "cursorClick"},
        {ui::InputKind::InfoOk, "infoOk"},
        {ui::InputKind::InfoDoubleClick, "infoDoubleClick"},
        {ui::InputKind::ChooseStep, "chooseStep"},
        {ui::InputKind::GoToRunEnd, "goToRunEnd"},
        {ui::InputKind::StepForward, "stepForward"},
    }});
}

}  // namespace

std::string PageDescription()
{
    return "{" + Field("caption", Quoted(layout::kCaption)) + Field("captionBar", std::to_string(kCaptionBarPx)) +
           Field("productName", Quoted(identity::kProductName)) +
           Field("size", Rect({0, 0, layout::kInnerWidth, layout::kInnerHeight})) + Field("controls", Controls()) +
           Field("board", Rect(layout::kBoard)) + Field("boardSize", std::to_string(kBoardSize)) +
           Field("squares", Squares()) + SquareLooks() + Field("markers", Markers()) +
           Field("boardName", Quoted(ui::kBoardName)) + Field("boardDescription", Quoted(ui::kBoardDescription)) +
           Field("info", Info()) + Field("tempoMenuText", Quoted(ui::kTempoMenuText)) + Field("commands", Commands()) +
           Field("cursorKeys", CursorKeys()) + Field("inputKinds", InputKinds()) +
           Field("inputKindCount", std::to_string(dom::kInputKinds)) + Field("helpTitle", Quoted(ui::kHelpTitle)) +
           Field("help", Quoted(ui::HelpAsHtml(ui::KeySet::Browser))) + Field("history", HistoryDescription(), true) +
           "}";
}

}  // namespace velmar::web
