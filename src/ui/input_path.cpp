#include "input_path.h"

#include <cstddef>

#include "commands.h"
#include "free_squares.h"
#include "placement.h"
#include "run_steps.h"
#include "solver.h"

namespace velmar::ui {
namespace {

// The Click handler of each control of the main window; the status line has none.
void ClickControl(Game& game, Control control)
{
    switch (control) {
    case Control::cmdInfo:
        cmdInfo_Click(game);
        break;
    case Control::cmdClear:
        cmdClear_Click(game);
        break;
    case Control::cmdSetzen:
        cmdSetzen_Click(game);
        break;
    case Control::cmdStart:
        cmdStart_Click(game);
        break;
    case Control::cmdStop:
        cmdStop_Click(game);
        break;
    case Control::cmdExit:
        cmdExit_Click(game);
        break;
    case Control::cmdCheck:
        cmdCheck_Click(game);
        break;
    case Control::chkColor:
        chkColor_Click(game);
        break;
    case Control::lblStatus:
        break;
    }
}

bool ForTheDialog(InputKind kind)
{
    return kind == InputKind::InfoOk || kind == InputKind::InfoDoubleClick;
}

// A textbook search has its own board and run: its input leaves the game alone.
bool ForTheLesson(InputKind kind)
{
    return kind >= InputKind::ChooseSearch;
}

const Command& CommandAt(int index)
{
    // An index outside the table throws std::out_of_range; a negative one does too, as the cast
    // makes it huge.
    return kCommands.at(static_cast<std::size_t>(index));
}

// Walking the Teilschritte, or speaking another language, keeps the Suchverlauf at its Teilschritt.
bool KeepsTheTeilschritt(const Input& input)
{
    if (input.kind != InputKind::Command) {
        return false;
    }
    const CommandId id = CommandAt(input.value).id;
    return id == CommandId::SubStepForward || id == CommandId::SubStepBack || id == CommandId::SetLanguage;
}

}  // namespace

bool InputPath::Admits(const Input& input) const
{
    if (view_.IsInfoOpen()) {
        return ForTheDialog(input.kind) || (input.kind == InputKind::Command && CommandAt(input.value).overDialog);
    }
    switch (input.kind) {
    case InputKind::Click: {
        const auto control = static_cast<Control>(input.value);
        return view_.IsButtonEnabled(control) && (control != Control::cmdCheck || view_.IsCheckButtonVisible());
    }
    case InputKind::Command:
        return IsEnabled(CommandAt(input.value));
    case InputKind::InfoOk:
    case InputKind::InfoDoubleClick:
        return false;  // the dialog has closed meanwhile
    case InputKind::FeldClick:
    case InputKind::FeldMove:
    case InputKind::CursorKey:
    case InputKind::CursorClick:
    case InputKind::ChooseStep:
    case InputKind::GoToRunEnd:
    case InputKind::StepForward:
    case InputKind::ChooseSearch:
    case InputKind::ChooseSize:
    case InputKind::ChooseAllSolutions:
    case InputKind::Lesson:
    case InputKind::LessonStep:
    case InputKind::LessonScroll:
        break;
    }
    return true;
}

bool InputPath::Deliver(const Input& input)
{
    if (!Admits(input)) {
        return false;
    }
    if (ForTheLesson(input.kind)) {
        DeliverToLesson(input);
        view_.history().Refresh();
        return true;
    }
    if (input.kind != InputKind::FeldMove && input.kind != InputKind::CursorKey) {
        view_.history().SetNotice("");
        if (!KeepsTheTeilschritt(input)) {
            view_.history().SetSubStep(0);  // whatever else happens leaves the Teilschritte
        }
    }
    Game& game = view_.game();
    const auto iField = static_cast<std::int16_t>(input.value);
    switch (input.kind) {
    case InputKind::Click:
        ClickControl(game, static_cast<Control>(input.value));
        break;
    case InputKind::FeldClick:
        Feld_Click(game, iField);
        break;
    case InputKind::FeldMove:
        Feld_MouseMove(game, iField);
        break;
    case InputKind::Command:
        RunCommand(CommandAt(input.value), game, *this);
        break;
    case InputKind::CursorKey:
        MoveCursor(static_cast<CursorKey>(input.value));
        break;
    case InputKind::CursorClick:
        Feld_Click(game, cursor_);
        break;
    case InputKind::InfoOk:
        Command1_Click(game);
        break;
    case InputKind::InfoDoubleClick:
        Label1_DblClick(game);
        break;
    case InputKind::ChooseStep:
        ChooseStep(input.value);
        break;
    case InputKind::GoToRunEnd:
        ShowChoice(GoToRunEnd(view_.game()));
        break;
    case InputKind::StepForward:
        StepForward();
        break;
    case InputKind::ChooseSearch:
    case InputKind::ChooseSize:
    case InputKind::ChooseAllSolutions:
    case InputKind::Lesson:
    case InputKind::LessonStep:
    case InputKind::LessonScroll:
        break;  // above
    }
    if (!view_.ShowScheduledBoard()) {  // which shows the Suchverlauf too
        view_.history().Refresh();
    }
    return true;
}

void InputPath::StepBack()
{
    ChooseStep(CurrentStep(view_.game()) - 1);
}

void InputPath::ChooseStep(std::int64_t n)
{
    ShowChoice(n > kHighestStep ? StepChoice::NotAStep : velmar::GoToStep(view_.game(), n));
}

void InputPath::StepForward()
{
    Game& game = view_.game();
    if (AtRunEnd(game)) {
        ShowChoice(StepChoice::PastTheEnd);
    } else if (game.bBusy || game.record.parts.empty() || !RunIsCurrent(game)) {
        ShowChoice(velmar::GoToStep(game, 0));  // which says why not
    } else {
        const std::int64_t next = CurrentStep(game) + 1;
        ShowChoice(next <= LastStep(game) ? velmar::GoToStep(game, next) : GoToRunEnd(game));
    }
}

void InputPath::ShowChoice(StepChoice choice)
{
    view_.history().SetNotice(StepChoiceText(view_.texts(), choice));
}

// Within a step only the Suchverlauf moves; past its last Teilschritt the
// game goes to the next step, or to the run's end, and back likewise.
void InputPath::StepSub(int direction)
{
    Game& game = view_.game();
    const HistoryPage page = DescribeHistory(game, view_.texts(), "", view_.history().subStep());
    if (page.subSteps <= 1 && !page.atEnd) {
        ShowChoice(game.bBusy                  ? StepChoice::SearchRunning
                   : game.record.parts.empty() ? StepChoice::NoRun
                                               : StepChoice::BoardChanged);
        return;
    }
    if (direction > 0) {
        if (page.atEnd) {
            ShowChoice(StepChoice::PastTheEnd);
        } else if (page.subStep + 1 < page.subSteps) {
            view_.history().SetSubStep(page.subStep + 1);
        } else {
            view_.history().SetSubStep(0);
            StepForward();
        }
        return;
    }
    if (page.subStep > 0) {
        view_.history().SetSubStep(page.subStep - 1);
        return;
    }
    const std::int64_t previous = page.atEnd ? LastStep(game) : CurrentStep(game) - 1;
    const StepChoice choice = velmar::GoToStep(game, previous);
    ShowChoice(choice);
    if (choice == StepChoice::Done) {
        view_.history().SetSubStep(DescribeHistory(game, view_.texts()).subSteps - 1);
    }
}

void InputPath::Start(const Settings& settings)
{
    view_.pacer().SetTempo(settings.tempo);
    frontEnd_.ShowTempo(settings.tempo);
    historyKept_ = settings.historyOpen;
    languageKept_ = settings.language;
    view_.SetLanguage(settings.language);
    if (settings.historyOpen) {
        view_.history().SetOpen(true);
    }
}

std::string InputPath::OpenLink(const Moment& moment)
{
    std::string why = OpenMoment(view_.game(), view_.texts(), moment);
    ExplainLink(why);
    return why;
}

void InputPath::ExplainLink(const std::string& why)
{
    view_.history().SetNotice(why);
    if (!view_.history().IsOpen()) {
        view_.history().SetOpen(true);
    }
    if (!view_.ShowScheduledBoard()) {  // which shows the Suchverlauf too
        view_.history().Refresh();
    }
}

void InputPath::DeliverToLesson(const Input& input)
{
    TextbookLesson& lesson = view_.history().lesson();
    LessonChoice choice = lesson.choice();
    switch (input.kind) {
    case InputKind::ChooseSearch:
        choice.search = static_cast<HistorySearch>(input.value);
        lesson.Choose(choice);
        break;
    case InputKind::ChooseSize:
        choice.n = input.value;
        lesson.Choose(choice);
        break;
    case InputKind::ChooseAllSolutions:
        choice.all = input.value != 0;
        lesson.Choose(choice);
        break;
    case InputKind::Lesson:
        lesson.Do(static_cast<LessonAction>(input.value));
        break;
    case InputKind::LessonStep:
        if (input.value > kHighestStep) {
            lesson.Do(LessonAction::RunEnd);
        } else {
            lesson.GoTo(input.value);
        }
        break;
    case InputKind::LessonScroll:
        lesson.ScrollTree(input.value);
        break;
    default:
        break;
    }
}

std::string InputPath::OpenTextbookLink(const TextbookMoment& moment)
{
    TextbookLesson& lesson = view_.history().lesson();
    lesson.Open(moment);
    if (!view_.history().IsOpen()) {
        view_.history().SetOpen(true);
    } else {
        view_.history().Refresh();
    }
    return lesson.View().notice;
}

void InputPath::SetTempo(Tempo tempo)
{
    // The pacer comes first, because Current() reads the tempo back from it.
    view_.pacer().SetTempo(tempo);
    frontEnd_.ShowTempo(tempo);
    frontEnd_.KeepSettings(Current());
}

void InputPath::SetLanguage(Language language)
{
    languageKept_ = language;
    view_.SetLanguage(language);
    frontEnd_.KeepSettings(Current());
}

void InputPath::ToggleHistory()
{
    view_.history().SetOpen(!view_.history().IsOpen());
    historyKept_ = view_.history().IsOpen();
    frontEnd_.KeepSettings(Current());
}

// A move of the frame counts as the mouse moving onto the square.
void InputPath::MoveCursor(CursorKey key)
{
    const std::int16_t target = ui::MoveCursor(cursor_, key);
    // At an edge the target is the same square, as with Left in column 0; then no frame is drawn
    // and the game hears of no move.
    if (target != cursor_) {
        cursor_ = target;
        frontEnd_.ShowCursor(cursor_);
        Feld_MouseMove(view_.game(), cursor_);
    }
}

}  // namespace velmar::ui
