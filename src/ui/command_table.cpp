#include "command_table.h"

#include <array>
#include <cassert>

#include "commands.h"
#include "extras.h"
#include "hint.h"
#include "solver.h"

namespace velmar::ui {
namespace {

struct KeyNames {
    Key key;
    std::string_view label;    // in German, for the menu and the help
    std::string_view browser;  // KeyboardEvent.key
};

constexpr std::array kKeyNames = {
    KeyNames{Key::E, "E", "E"},
    KeyNames{Key::N, "N", "N"},
    KeyNames{Key::Q, "Q", "Q"},
    KeyNames{Key::T, "T", "T"},
    KeyNames{Key::V, "V", "V"},
    KeyNames{Key::Z, "Z", "Z"},
    KeyNames{Key::Plus, "+", "+"},
    KeyNames{Key::Minus, "-", "-"},
    KeyNames{Key::Period, "Punkt", "."},
    KeyNames{Key::Comma, "Komma", ","},
    KeyNames{Key::PageDown, "Bild ab", "PageDown"},
    KeyNames{Key::PageUp, "Bild auf", "PageUp"},
    KeyNames{Key::Escape, "Esc", "Escape"},
    KeyNames{Key::F1, "F1", "F1"},
};

const KeyNames& NamesOf(Key key)
{
    for (const KeyNames& names : kKeyNames) {
        if (names.key == key) {
            return names;
        }
    }
    assert(false && "every key has its names");
    return kKeyNames.back();
}

}  // namespace

std::string KeyLabel(const Texts& texts, Shortcut shortcut)
{
    std::string label = shortcut.ctrl ? texts("Strg+") : "";
    return label.append(shortcut.shift ? texts("Umschalt+") : "").append(texts(NamesOf(shortcut.key).label));
}

std::string_view BrowserKeyName(Key key)
{
    return NamesOf(key).browser;
}

bool IsEnabled(const Command& command, const CommandHost& host)
{
    // A command without a lock, such as Help, is enabled whatever the buttons say; the optional is
    // read only when it is set.
    return !command.lockedWith || host.IsButtonEnabled(*command.lockedWith);
}

void RunCommand(const Command& command, Game& game, CommandHost& host)
{
    if (!IsEnabled(command, host)) {
        return;
    }
    switch (command.id) {
    case CommandId::SetTempo:
        host.SetTempo(command.tempo);
        break;
    case CommandId::Faster:
        host.SetTempo(Faster(host.tempo()));
        break;
    case CommandId::Slower:
        host.SetTempo(Slower(host.tempo()));
        break;
    case CommandId::SingleStep:
        SingleStep(game);
        break;
    case CommandId::StepBack:
        host.StepBack();
        break;
    case CommandId::SubStepForward:
        host.StepSub(1);
        break;
    case CommandId::SubStepBack:
        host.StepSub(-1);
        break;
    case CommandId::TakeBack:
        TakeBack(game);
        break;
    case CommandId::Hint:
        ShowHint(game);
        break;
    case CommandId::NextSolution:
        ShowSolution(game, 1);
        break;
    case CommandId::PreviousSolution:
        ShowSolution(game, -1);
        break;
    case CommandId::Stop:
        cmdStop_Click(game);
        break;
    case CommandId::New:
        cmdClear_Click(game);
        break;
    case CommandId::End:
        cmdExit_Click(game);
        break;
    case CommandId::History:
        host.ToggleHistory();
        break;
    case CommandId::Help:
        host.ShowHelp();
        break;
    case CommandId::SetLanguage:
        host.SetLanguage(command.language);
        break;
    }
}

std::string MenuText(const Texts& texts, const Command& command)
{
    std::string text = texts(command.text);
    if (command.shortcut) {
        text.append(1, '\t').append(KeyLabel(texts, *command.shortcut));
    }
    return text;
}

std::string TempoTooltip(const Texts& texts, Tempo tempo)
{
    return texts("Tempo der Suche: %1. Die rechte Maustaste ändert es.", {texts(LevelOf(tempo).name)});
}

}  // namespace velmar::ui
