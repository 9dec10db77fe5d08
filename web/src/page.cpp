/*
 * Takes the page's queued input one piece at a time, passes it to the input path and then has the
 * view show the board. HandleInput is also the callback of the clock and the view, so it can run
 * again in the middle of an input that is waiting, such as a search.
 */
#include "page.h"

#include "page_description.h"

namespace velmar::web {

// Members are built in the order the class declares them: the clock before the view that uses it,
// the view before the input path. The callbacks capture only this, as the members they reach do
// not all exist yet.
Page::Page(ui::Tempo tempo)
    : clock_([this] { return HandleInput(); }),
      view_(PageHooks{[this] { return HandleInput(); }, [this](const ui::Input& input) { Deliver(input); },
                      [this] { ShowCommandsEnabled(); }},
            clock_),
      input_(view_, *this),
      startTempo_(tempo),
      description_(PageDescription())
{}

void Page::Load()
{
    Form_Load(view_.game());
    view_.ShowBoard();
    input_.SetTempo(startTempo_);
    ShowCommandsEnabled();
    dom::SetCursor(input_.cursor());
}

bool Page::HandleInput()
{
    bool handled = false;
    // Tested again before each input, since the one just delivered may have closed the window or
    // opened the dialog; what is left then stays queued.
    while (!view_.game().bUnloaded && !view_.IsInfoOpen()) {
        const std::optional<ui::Input> input = dom::TakeInput(false);
        if (!input) {
            break;
        }
        Deliver(*input);
        handled = true;
    }
    view_.ShowBoard();
    return handled;
}

// The page's check box is the platform's: it changes before the box's handler runs.
void Page::Deliver(const ui::Input& input)
{
    // The kind is tested first because the value names a control only for a click. Admits comes
    // before the toggle, so a click that is refused leaves the box as it was.
    if (input.kind == ui::InputKind::Click && static_cast<Control>(input.value) == Control::chkColor &&
        input_.Admits(input)) {
        view_.ToggleCheckBox();
    }
    input_.Deliver(input);
}

void Page::ShowCommandsEnabled()
{
    // One character per command in table order: three commands with the middle one disabled would
    // give "101".
    std::string flags;
    for (const ui::Command& command : ui::kCommands) {
        flags += input_.IsEnabled(command) ? '1' : '0';
    }
    dom::SetCommandsEnabled(flags);
}

void Page::ShowTempo(ui::Tempo tempo)
{
    dom::SetTempo(static_cast<int>(tempo), ui::TempoTooltip(tempo));
}

void Page::ShowHelp()
{
    dom::ShowHelp();
}

void Page::ShowCursor(std::int16_t iField)
{
    dom::SetCursor(iField);
}

}  // namespace velmar::web
