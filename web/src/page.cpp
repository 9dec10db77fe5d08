#include "page.h"

#include <utility>

#include "clock_random.h"
#include "command_line.h"
#include "lesson_json.h"
#include "moment_link.h"
#include "page_description.h"
#include "search_history.h"

namespace velmar::web {

Page::Page()
    : clock_([this] { return HandleInput(); }),
      view_(PageHooks{[this] { return HandleInput(); }, [this](const ui::Input& input) { Deliver(input); },
                      [this] { ShowCommandsEnabled(); }, [this] { ShowLanguage(); }},
            clock_),
      input_(view_, *this)
{}

// The address's options over the stored settings, as the command line's over the desktop's.
void Page::Load(const AddressOptions& address)
{
    ui::CommandLine options;
    options.tempo = ui::TempoNamed(address.tempo);
    options.history = address.history;
    options.settings = address.settings;
    keepSettings_ = address.settings;
    const ui::Settings stored = keepSettings_ ? ui::ReadSettings(dom::ReadSetting) : ui::Settings{};
    view_.FixRandomSeed(ui::ReadSeed(address.randomSeed));
    Form_Load(view_.game());
    view_.ShowBoard();
    input_.Start(ui::StartSettings(options, stored));
    if (const std::optional<ui::Language> language = ui::LanguageOfCode(address.language)) {
        input_.ShowLanguageForThisStart(*language);
    }
    OpenLink(address);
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

// A moment the address asks for opens the Suchverlauf, which explains it or why the link leads nowhere.
void Page::OpenLink(const AddressOptions& address)
{
    if (const std::string mismatch = ui::AddressMismatch(view_.texts(), address.queens.has_value(),
                                                         address.search.has_value(), address.n || address.all);
        !mismatch.empty()) {
        input_.ExplainLink(mismatch);
        return;
    }
    if (address.search) {
        OpenTextbookLink(address);
        return;
    }
    if (!address.queens && !address.step) {
        return;
    }
    std::string why;
    if (const std::optional<ui::Moment> moment = ui::ReadMoment(view_.texts(), address.queens, address.step, why)) {
        input_.OpenLink(*moment);
    } else {
        input_.ExplainLink(why);
    }
}

// The textbook search's words lead to its moment, or the Suchverlauf says why they lead nowhere.
void Page::OpenTextbookLink(const AddressOptions& address)
{
    std::string why;
    if (const std::optional<ui::TextbookMoment> moment =
            ui::ReadTextbookMoment(view_.texts(), *address.search, address.n, address.all, address.step, why)) {
        input_.OpenTextbookLink(*moment);
    } else {
        input_.ExplainLink(why);
    }
}

bool Page::TickLesson()
{
    return view_.history().TickLesson();
}

void Page::SetTreeViewport(int width, int height)
{
    if (lesson().Active()) {
        lesson().tree().SetViewport(width, height);
    }
}

const std::string& Page::TreeShapes()
{
    lessonText_ = lesson().Active() ? TreeShapesJson(lesson().tree().Shapes()) : "null";
    return lessonText_;
}

int Page::TreeNodeAt(int x, int y) const
{
    const ui::TextbookLesson& shown = view_.history().lesson();
    const std::optional<std::int64_t> step = shown.Active() ? shown.tree().NodeAt(x, y) : std::nullopt;
    return step ? static_cast<int>(*step) : -1;
}

const std::string& Page::TreeSvg()
{
    lessonText_ = lesson().Active() ? ui::TreeSvg(CompleteShapes(lesson().tree())) : "";
    return lessonText_;
}

const std::string& Page::LessonLog(bool withSubSteps)
{
    lessonText_ = lesson().Active() ? lesson().Log(withSubSteps) : "";
    return lessonText_;
}

const std::string& Page::GifFrames(bool withTree)
{
    lessonText_ = lesson().Active() ? GifFramesJson(view_.texts(), lesson().run(), withTree) : "null";
    return lessonText_;
}

const std::string& Page::StepLog(bool withSubSteps)
{
    stepLog_ = ui::StepLog(view_.game(), view_.texts(), {input_.tempo(), withSubSteps});
    return stepLog_;
}

const std::string& Page::MomentQuery()
{
    momentQuery_ = ui::MomentQuery(view_.game());
    return momentQuery_;
}

void Page::KeepSettings(const ui::Settings& settings)
{
    if (!keepSettings_) {
        return;
    }
    for (const auto& [key, value] : ui::SettingsToStore(settings)) {
        dom::KeepSetting(key, value);
    }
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

// The page is written in German: in another language, it takes every text
// from its description in that language, and the tooltips and the menu's
// marks follow.
void Page::ShowLanguage()
{
    const ui::Language language = view_.texts().language();
    if (std::exchange(pageLanguage_, language) == language) {
        return;
    }
    dom::SetTexts(PageDescription(view_.texts()));
    ShowTempo(input_.tempo());
    ShowCommandsEnabled();
}

void Page::ShowTempo(ui::Tempo tempo)
{
    dom::SetTempo(static_cast<int>(tempo), ui::TempoTooltip(view_.texts(), tempo));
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
