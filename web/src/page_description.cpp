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
#include "lesson_json.h"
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

// Converts to pixels first, then writes left, top, width, height in that order; the reader has
// only the position to tell them apart.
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
        // Leaves the switch for the shared return below, which gives the function a result on
        // every path.
        break;
    }
    return "status";
}

// The focus order first: the page's order of elements is its order of focus.
std::string Controls(const ui::Texts& texts)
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
    return List(ordered, [&texts](const layout::ControlLayout& control) {
        return "{" + Field("control", std::to_string(static_cast<int>(control.control))) +
               Field("name", Quoted(control.name)) + Field("kind", Quoted(KindName(control.kind))) +
               Field("caption", Quoted(texts(control.caption))) + Field("rect", Rect(control.rect)) +
               Field("enabled", Bool(control.enabled)) + Field("visible", Bool(control.visible), true) + "}";
    });
}

std::string Squares()
{
    // List needs something to iterate over, so the indices are written out first. A rectangle's
    // position in the JSON array is its square number.
    std::vector<std::int16_t> squares;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        squares.push_back(i);
    }
    return List(squares, [](std::int16_t i) { return Rect(layout::FeldRect(i)); });
}

// Each square's colour and name as the window opens, before the game has set them.
std::string SquareLooks(const ui::Texts& texts)
{
    std::vector<std::int16_t> squares;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        squares.push_back(i);
    }
    return Field("squareColours",
                 List(squares, [](std::int16_t i) { return Quoted(CssColour(layout::CheckerboardColour(i))); })) +
           Field("squareNames", List(squares, [&texts](std::int16_t i) {
                     return Quoted(ui::SquareName(texts, i, kNone, ui::SquareMark::None));
                 }));
}

std::string Markers(const ui::Texts& texts)
{
    std::vector<std::int16_t> markers;
    for (std::int16_t i = 0; i < kQueens; ++i) {
        markers.push_back(i);
    }
    return List(markers, [&texts](std::int16_t i) {
        return "{" + Field("fill", Quoted(CssColour(layout::kDameFill.at(static_cast<std::size_t>(i))))) +
               Field("name", Quoted(ui::DameName(texts, i))) + Field("place", Quoted(ui::DamePlace(texts, kNone))) +
               Field("rect", Rect({layout::DameLeft(kParkingColumn), layout::DameTop(i), layout::kDameWidth,
                                   layout::kDameHeight})) +
               Field("disc", std::to_string(ui::Px(layout::kDameDisc)), true) + "}";
    });
}

std::string Info(const ui::Texts& texts)
{
    return "{" + Field("caption", Quoted(texts(info_layout::kCaption))) +
           Field("size", Rect({0, 0, info_layout::kInnerWidth, info_layout::kInnerHeight})) +
           Field("image", Rect(info_layout::kImage1)) + Field("label", Rect(info_layout::kLabel1)) +
           Field("lines",
                 List(info_layout::kInfoLines, [&texts](std::string_view line) { return Quoted(texts(line)); })) +
           Field("colour", Quoted(CssColour(info_layout::kTextColour))) +
           Field("points", std::to_string(info_layout::kFontPoints)) + Field("ok", Rect(info_layout::kCommand1)) +
           Field("okCaption", Quoted(texts(info_layout::kOkCaption)), true) + "}";
}

std::string Commands(const ui::Texts& texts)
{
    const ui::Command* previous = nullptr;
    std::string json = "[";
    for (const ui::Command& command : ui::kCommands) {
        const bool separator = previous != nullptr && ui::SeparatorBetween(*previous, command);
        json += std::string(previous != nullptr ? "," : "") + "{" + Field("text", Quoted(texts(command.text))) +
                Field("tempoMenu", Bool(ui::InTempoMenu(command))) + Field("separatorBefore", Bool(separator)) +
                Field("tempo", command.id == ui::CommandId::SetTempo ? std::to_string(static_cast<int>(command.tempo))
                                                                     : std::string("null")) +
                Field("language",
                      ui::InLanguageMenu(command) ? Quoted(ui::LanguageCode(command.language)) : std::string("null"));
        if (const std::optional<ui::Shortcut> shortcut = ui::ShortcutOf(command, ui::KeySet::Browser)) {
            json += Field("key", Quoted(ui::BrowserKeyName(shortcut->key))) + Field("ctrl", Bool(shortcut->ctrl)) +
                    Field("shift", Bool(shortcut->shift)) + Field("keyLabel", Quoted(ui::KeyLabel(texts, *shortcut)));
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
        // The text becomes the property name and the enum value its number. With six names the
        // comma is dropped at i = 5.
        json += Field(names[i].second, std::to_string(static_cast<int>(names[i].first)), i + 1 == N);
    }
    return json + "}";
}

// The browser's name of each key that moves the keyboard's frame.
std::string CursorKeys()
{
    // The names are KeyboardEvent.key values in lower case, ArrowLeft as arrowleft. Keep the size
    // equal to the number of rows: a larger one would add an entry with an empty name.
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
    return NumberedNames<ui::InputKind, 17>({{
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
        {ui::InputKind::ChooseSearch, "chooseSearch"},
        {ui::InputKind::ChooseSize, "chooseSize"},
        {ui::InputKind::ChooseAllSolutions, "chooseAllSolutions"},
        {ui::InputKind::Lesson, "lesson"},
        {ui::InputKind::LessonStep, "lessonStep"},
        {ui::InputKind::LessonScroll, "lessonScroll"},
    }});
}

// The language a visitor may switch to without the menu: English, or from English back to German.
const ui::Command& OtherLanguage(ui::Language shown)
{
    const ui::Language other = shown == ui::Language::English ? ui::Language::Deutsch : ui::Language::English;
    for (const ui::Command& command : ui::kCommands) {
        if (ui::InLanguageMenu(command) && command.language == other) {
            return command;
        }
    }
    return ui::kCommands.back();
}

// The language as the document names it; the pseudo-language is read as English.
std::string_view DocumentLanguage(ui::Language language)
{
    return ui::LanguageCode(language == ui::Language::Deutsch ? language : ui::Language::English);
}

// The page's own texts around the windows, and what names the page's language.
std::string PageTexts(const ui::Texts& texts)
{
    const ui::Command& other = OtherLanguage(texts.language());
    return "{" + Field("lang", Quoted(DocumentLanguage(texts.language()))) +
           Field("manifest", Quoted(texts.language() == ui::Language::English ? "manifest.en.webmanifest"
                                                                              : "manifest.webmanifest")) +
           Field("about", Quoted(texts("Denkspiel: acht Damen auf das Brett, keine darf eine andere schlagen."))) +
           Field("ended", Quoted(texts("Velmar ist beendet."))) + Field("restart", Quoted(texts("Neu starten"))) +
           Field("noScript", Quoted(texts("Velmar braucht JavaScript."))) +
           Field("menus", Quoted(texts("Kontextmenü"))) + Field("closeHelp", Quoted(texts("Hilfe schließen"))) +
           Field("closeHistory", Quoted(texts("Suchverlauf schließen"))) +
           Field("otherLanguage", Quoted(texts(other.text))) +
           Field("otherLanguageCode", Quoted(ui::LanguageCode(other.language))) +
           Field("otherLanguageCommand", std::to_string(&other - ui::kCommands.data()), true) + "}";
}

}  // namespace

std::string PageDescription(const ui::Texts& texts)
{
    return "{" + Field("language", Quoted(ui::LanguageCode(texts.language()))) +
           Field("caption", Quoted(texts(layout::kCaption))) + Field("captionBar", std::to_string(kCaptionBarPx)) +
           Field("productName", Quoted(identity::kProductName)) +
           Field("size", Rect({0, 0, layout::kInnerWidth, layout::kInnerHeight})) + Field("controls", Controls(texts)) +
           Field("board", Rect(layout::kBoard)) + Field("boardSize", std::to_string(kBoardSize)) +
           Field("squares", Squares()) + SquareLooks(texts) + Field("markers", Markers(texts)) +
           Field("boardName", Quoted(texts(ui::kBoardName))) +
           Field("boardDescription", Quoted(texts(ui::kBoardDescription))) + Field("info", Info(texts)) +
           Field("tempoMenuText", Quoted(texts(ui::kTempoMenuText))) +
           Field("languageMenuText", Quoted(texts(ui::kLanguageMenuText))) + Field("commands", Commands(texts)) +
           Field("cursorKeys", CursorKeys()) + Field("inputKinds", InputKinds()) +
           Field("inputKindCount", std::to_string(dom::kInputKinds)) +
           Field("helpTitle", Quoted(texts(ui::kHelpTitle))) +
           Field("help", Quoted(ui::HelpAsHtml(texts, ui::KeySet::Browser))) + Field("page", PageTexts(texts)) +
           Field("history", HistoryDescription(texts)) + Field("lesson", LessonDescription(texts), true) + "}";
}

}  // namespace velmar::web
