#include "command_table.h"

#include "commands.h"
#include "extras.h"
#include "hint.h"
#include "solver.h"

namespace velmar::ui {
namespace {

std::string_view KeyName(Key key)
{
    switch (key) {
    case Key::E:
        return "E";
    case Key::N:
        return "N";
    case Key::Q:
        return "Q";
    case Key::T:
        return "T";
    case Key::V:
        return "V";
    case Key::Z:
        return "Z";
    case Key::Plus:
        return "+";
    case Key::Minus:
        return "-";
    case Key::Period:
        return "Punkt";
    case Key::Comma:
        return "Komma";
    case Key::PageDown:
        return "Bild ab";
    case Key::PageUp:
        return "Bild auf";
    case Key::Escape:
        return "Esc";
    case Key::F1:
        break;
    }
    return "F1";
}

}  // namespace

std::string KeyLabel(Shortcut shortcut)
{
    std::string label = shortcut.ctrl ? "Strg+" : "";
    return label.append(shortcut.shift ? "Umschalt+" : "").append(KeyName(shortcut.key));
}

bool IsEnabled(const Command& command, const CommandHost& host)
{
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
    }
}

std::string MenuText(const Command& command)
{
    std::string text(command.text);
    if (command.shortcut) {
        text.append(1, '\t').append(KeyLabel(*command.shortcut));
    }
    return text;
}

std::string TempoTooltip(Tempo tempo)
{
    std::string tip = "Tempo der Suche: ";
    return tip.append(LevelOf(tempo).name).append(". Die rechte Maustaste ändert es.");
}

}  // namespace velmar::ui
