#include "page.h"

#include "click_handlers.h"
#include "commands.h"
#include "cursor_rules.h"
#include "page_description.h"
#include "placement.h"

namespace velmar::web {

Page::Page(ui::Tempo tempo)
    : clock_([this] { return HandleInput(); }),
      view_(PageHooks{[this] { return HandleInput(); }, [this](const dom::Input& input) { DispatchDialog(input); },
                      [this] { return game_.bStop || game_.bUnloaded; }, [this] { ShowCommandsEnabled(); },
                      [this] { Form_Unload(game_); }},
            clock_),
      game_(view_),
      description_(PageDescription())
{
    view_.pacer().SetTempo(tempo);
}

void Page::Load()
{
    Form_Load(game_);
    view_.ShowBoard();
    SetTempo(view_.pacer().tempo());
    ShowCommandsEnabled();
    dom::SetCursor(cursor_);
}

bool Page::HandleInput()
{
    bool handled = false;
    while (!game_.bUnloaded && !view_.IsInfoOpen()) {
        const std::optional<dom::Input> input = dom::TakeInput(false);
        if (!input) {
            break;
        }
        Dispatch(*input);
        handled = true;
    }
    view_.ShowBoard();
    return handled;
}

void Page::Dispatch(const dom::Input& input)
{
    const auto iField = static_cast<std::int16_t>(input.value);
    switch (input.kind) {
    case dom::InputKind::Button:
        ClickButton(static_cast<Control>(input.value));
        break;
    case dom::InputKind::FeldClick:
        Feld_Click(game_, iField);
        break;
    case dom::InputKind::FeldMove:
        Feld_MouseMove(game_, iField);
        break;
    case dom::InputKind::Command:
        ui::RunCommand(ui::kCommands.at(static_cast<std::size_t>(input.value)), game_, *this);
        break;
    case dom::InputKind::CursorKey:
        MoveCursor(input.value);
        break;
    case dom::InputKind::CursorClick:
        Feld_Click(game_, cursor_);
        break;
    case dom::InputKind::InfoOk:
    case dom::InputKind::InfoDoubleClick:
        break;  // the dialog has closed already
    }
}

void Page::DispatchDialog(const dom::Input& input)
{
    if (input.kind == dom::InputKind::InfoOk) {
        Command1_Click(game_);
    } else if (input.kind == dom::InputKind::InfoDoubleClick) {
        Label1_DblClick(game_);
    }
}

// A click queued while its button was enabled finds it as it is now, as a
// click on a button that has meanwhile been disabled or hidden does nothing.
void Page::ClickButton(Control button)
{
    if (!view_.IsButtonEnabled(button) || (button == Control::cmdCheck && !view_.IsCheckButtonVisible())) {
        return;
    }
    if (button == Control::chkColor) {
        view_.ToggleCheckBox();  // the platform changes the box before its handler runs
    }
    ui::ClickControl(game_, button);
}

// A move of the frame counts as the mouse moving onto the square.
void Page::MoveCursor(int key)
{
    const std::int16_t target = ui::MoveCursor(cursor_, static_cast<ui::CursorKey>(key));
    if (target != cursor_) {
        cursor_ = target;
        dom::SetCursor(cursor_);
        Feld_MouseMove(game_, cursor_);
    }
}

void Page::ShowCommandsEnabled()
{
    std::string flags;
    for (const ui::Command& command : ui::kCommands) {
        flags += ui::IsEnabled(command, *this) ? '1' : '0';
    }
    dom::SetCommandsEnabled(flags);
}

ui::Tempo Page::tempo() const
{
    return view_.pacer().tempo();
}

void Page::SetTempo(ui::Tempo tempo)
{
    view_.pacer().SetTempo(tempo);
    dom::SetTempo(static_cast<int>(tempo), ui::TempoTooltip(tempo));
}

void Page::ShowHelp()
{
    dom::ShowHelp();
}

}  // namespace velmar::web
