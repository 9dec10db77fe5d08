#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board_view.h"
#include "catalogue.h"
#include "tempo.h"

namespace velmar {
struct Game;
}

// The extras every front end offers around the described window, in one
// context menu and by keys: what each is called, its key, when it is locked
// and what it runs.
namespace velmar::ui {

// Keys by what they are, not by any toolkit's codes. Plus and Minus count on
// the keypad too.
enum class Key { E, N, Q, T, V, Z, Plus, Minus, Period, Comma, PageDown, PageUp, Escape, F1 };

struct Shortcut {
    Key key;
    bool ctrl = false;
    bool shift = false;
};

// A browser keeps some of the desktop's keys for itself, before a page sees
// them: Strg+N opens a window, Strg+Q quits. The page binds others there.
enum class KeySet { Desktop, Browser };

// The key as the menu and the help name it: "Strg+Z", "Umschalt+E", "Bild ab".
std::string KeyLabel(const Texts& texts, Shortcut shortcut);
// The key as a browser's KeyboardEvent.key names it: "E", "PageDown", ".".
std::string_view BrowserKeyName(Key key);

enum class CommandId {
    SetTempo,
    Faster,
    Slower,
    SingleStep,
    StepBack,
    SubStepForward,
    SubStepBack,
    TakeBack,
    Hint,
    NextSolution,
    PreviousSolution,
    Stop,
    New,
    End,
    History,
    Help,
    SetLanguage,
};

// The menu's sections in order, a separator between two; the tempo's two
// sections make up its submenu, the languages theirs, last.
enum class Section { TempoLevels, TempoSteps, Search, Board, Buttons, Help, Languages };

inline constexpr std::string_view kTempoMenuText = "Tempo";
// In both languages, for a player who reads only one of them.
inline constexpr std::string_view kLanguageMenuText = "Sprache · Language";

struct Command {
    CommandId id;
    std::string_view text;  // in the menu
    std::optional<Shortcut> shortcut;
    // Enabled only while this button is. An extra that changes the board is
    // locked while a search runs, as "Neu" and "Setzen" are.
    std::optional<Control> lockedWith;
    Section section;
    std::string_view help;      // after its key, in the help's list of keys
    Tempo tempo = kStartTempo;  // for SetTempo
    // Runs while the info dialog is open. The main window takes no input
    // then, its keys included: no command of the table does.
    bool overDialog = false;
    // In a browser, where `shortcut` never reaches the page.
    std::optional<Shortcut> browserShortcut = std::nullopt;
    Language language = kStartLanguage;  // for SetLanguage
};

namespace detail {
constexpr Command TempoCommand(Tempo tempo)
{
    return {CommandId::SetTempo, LevelOf(tempo).name, std::nullopt, std::nullopt, Section::TempoLevels, "", tempo};
}
constexpr Command LanguageCommand(std::string_view name, Language language)
{
    Command command{CommandId::SetLanguage, name, std::nullopt, std::nullopt, Section::Languages, ""};
    command.language = language;
    return command;
}
}  // namespace detail

inline constexpr std::array kCommands = {
    detail::TempoCommand(Tempo::Sofort),
    detail::TempoCommand(Tempo::Schnell),
    detail::TempoCommand(Tempo::Mittel),
    detail::TempoCommand(Tempo::Langsam),
    Command{CommandId::Faster, "Schneller", Shortcut{Key::Plus}, std::nullopt, Section::TempoSteps,
            "die Suche schneller"},
    Command{CommandId::Slower, "Langsamer", Shortcut{Key::Minus}, std::nullopt, Section::TempoSteps,
            "die Suche langsamer"},
    Command{CommandId::SingleStep, "Einzelschritt", Shortcut{Key::E}, Control::cmdStart, Section::Search,
            "ein Einzelschritt der Suche"},
    Command{CommandId::StepBack, "Schritt zurück", Shortcut{Key::E, false, true}, Control::cmdStart, Section::Search,
            "ein Schritt der Suche zurück, nach einem Stop und am Ende eines Laufs"},
    Command{CommandId::SubStepForward, "Teilschritt vor", Shortcut{Key::Period}, Control::cmdStart, Section::Search,
            "im Suchverlauf ein Teilschritt vor: eine Zeile, ein Angriffstest, ein Vergleich, eine Dame"},
    Command{CommandId::SubStepBack, "Teilschritt zurück", Shortcut{Key::Comma}, Control::cmdStart, Section::Search,
            "im Suchverlauf ein Teilschritt zurück"},
    Command{CommandId::TakeBack, "Zurück", Shortcut{Key::Z, true}, Control::cmdClear, Section::Board,
            "die letzte Dame zurücknehmen"},
    Command{CommandId::Hint, "Tipp", Shortcut{Key::T}, Control::cmdSetzen, Section::Board,
            "ein Tipp, ob sich die Damen auf dem Brett noch zu einer Lösung ergänzen lassen; grün sind dann die "
            "Felder, auf denen die nächste Dame das erlaubt"},
    Command{CommandId::NextSolution, "Nächste Lösung", Shortcut{Key::PageDown}, Control::cmdSetzen, Section::Board,
            "die nächste der 92 Lösungen"},
    Command{CommandId::PreviousSolution, "Vorige Lösung", Shortcut{Key::PageUp}, Control::cmdSetzen, Section::Board,
            "die vorige der 92 Lösungen"},
    Command{CommandId::Stop, "Stop", Shortcut{Key::Escape}, Control::cmdStop, Section::Buttons, "Stop"},
    Command{.id = CommandId::New,
            .text = "Neu",
            .shortcut = Shortcut{Key::N, true},
            .lockedWith = Control::cmdClear,
            .section = Section::Buttons,
            .help = "Neu",
            .browserShortcut = Shortcut{Key::N}},
    Command{.id = CommandId::End,
            .text = "Ende",
            .shortcut = Shortcut{Key::Q, true},
            .lockedWith = Control::cmdExit,
            .section = Section::Buttons,
            .help = "Ende",
            .browserShortcut = Shortcut{Key::Q}},
    Command{CommandId::History, "Suchverlauf", Shortcut{Key::V}, std::nullopt, Section::Help,
            "der Suchverlauf öffnet oder schließt sich: was die Suche tut und warum"},
    Command{CommandId::Help, "Hilfe", Shortcut{Key::F1}, std::nullopt, Section::Help, "diese Hilfe"},
    // Each language by its own name, whatever the language shown.
    detail::LanguageCommand("Deutsch", Language::Deutsch),
    detail::LanguageCommand("English", Language::English),
};

// The command's key in that set, if it has one.
constexpr std::optional<Shortcut> ShortcutOf(const Command& command, KeySet keys)
{
    return keys == KeySet::Browser && command.browserShortcut ? command.browserShortcut : command.shortcut;
}

// The place in kCommands of the command, the first one for SetTempo.
constexpr int CommandIndex(CommandId id)
{
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        if (kCommands[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

constexpr bool InTempoMenu(const Command& command)
{
    return command.section <= Section::TempoSteps;
}

constexpr bool InLanguageMenu(const Command& command)
{
    return command.section == Section::Languages;
}

// Two neighbours in the table, of different sections of the same menu.
constexpr bool SeparatorBetween(const Command& previous, const Command& next)
{
    return previous.section != next.section && InTempoMenu(previous) == InTempoMenu(next) &&
           !InLanguageMenu(previous) && !InLanguageMenu(next);
}

// What a command needs of the front end besides the game.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    virtual bool IsButtonEnabled(Control button) const = 0;
    virtual Tempo tempo() const = 0;
    virtual void SetTempo(Tempo tempo) = 0;
    virtual Language language() const = 0;
    virtual void SetLanguage(Language language) = 0;
    virtual void ShowHelp() = 0;
    virtual void ToggleHistory() = 0;
    // One backtracking step of the run back, as the Suchverlauf says.
    virtual void StepBack() = 0;
    // One Teilschritt forward (+1) or back (-1) in the Suchverlauf.
    virtual void StepSub(int direction) = 0;
};

bool IsEnabled(const Command& command, const CommandHost& host);
// Runs the command if it is enabled.
void RunCommand(const Command& command, Game& game, CommandHost& host);

// The item's text in a menu, its key after a tab: "Zurück\tStrg+Z".
std::string MenuText(const Texts& texts, const Command& command);

// The tooltip of "Lösung"/"Weiter" and "Stop".
std::string TempoTooltip(const Texts& texts, Tempo tempo);

}  // namespace velmar::ui
