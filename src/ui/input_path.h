#pragma once

#include <cstdint>
#include <string>

#include "command_table.h"
#include "cursor_rules.h"
#include "moment_link.h"
#include "screen_board_view.h"
#include "settings.h"
#include "tempo.h"

namespace velmar::ui {

// What a player does to the main window and its info dialog, by mouse, key or
// menu, whatever the toolkit.
enum class InputKind {
    Click,            // a control of the layout; value: the Control
    FeldClick,        // value: the square
    FeldMove,         // the mouse onto a square; value: the square
    Command,          // the context menu or a key; value: the index in kCommands
    CursorKey,        // the keyboard's frame on the board; value: the CursorKey
    CursorClick,      // Space or Enter on the framed square
    InfoOk,           // the info dialog's "OK"
    InfoDoubleClick,  // a double click on the info dialog's text
    ChooseStep,       // the Suchverlauf's step field or slider; value: the step
    GoToRunEnd,       // the Suchverlauf's step field or slider at the run's end
    StepForward,      // the Suchverlauf's "Schritt vor": the next step, or the run's end
    // A textbook search in the Suchverlauf:
    ChooseSearch,        // value: the HistorySearch
    ChooseSize,          // N; value: 4 to 12
    ChooseAllSolutions,  // value: 1 for all solutions, 0 for the first
    Lesson,              // a button or key; value: the LessonAction
    LessonStep,          // its step field, slider or a tree node; value: the step, kHighestStep + 1 its end
    LessonScroll,        // the tree sideways; value: pixels
};

struct Input {
    InputKind kind;
    int value = 0;
};

// What the input path asks of a front end.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // The tempo's item in the menu and the tooltips of "Lösung" and "Stop".
    virtual void ShowTempo(Tempo tempo) = 0;
    virtual void ShowHelp() = 0;
    // The keyboard's frame has moved onto the square.
    virtual void ShowCursor(std::int16_t iField) = 0;
    // The player has changed what is kept between two starts.
    virtual void KeepSettings(const Settings& settings) = 0;
};

// The one way in for input. A front end turns its toolkit's events into
// Inputs and hands each here when the toolkit delivers it: at once while the
// game is idle, and during a search at its next event processing, until which
// the toolkit's queue holds it. Here it runs or is refused: while the info
// dialog is open the main window takes no input, and a click on a disabled or
// hidden button, or a command locked with a disabled button, does nothing.
// The keyboard's frame lives here too.
class InputPath final : private CommandHost {
public:
    InputPath(ScreenBoardView& view, FrontEnd& frontEnd) : view_(view), frontEnd_(frontEnd) {}

    // Once the front end can show them: the tempo and the Suchverlauf the game starts with.
    void Start(const Settings& settings);
    // After Start, before the player's first input: the moment a link leads
    // to, with the Suchverlauf open for this start only. Gives why the moment
    // cannot be had, which the Suchverlauf tells too; "" when it can.
    std::string OpenLink(const Moment& moment);
    // Why a link leads to no moment, in the Suchverlauf, open for this start only.
    void ExplainLink(const std::string& why);
    // A textbook search's moment, in the Suchverlauf, open for this start
    // only. Gives why the run does not reach the step, which the Suchverlauf
    // tells too; "" when it does.
    std::string OpenTextbookLink(const TextbookMoment& moment);
    // The language the command line chose for this start only.
    void ShowLanguageForThisStart(Language language) { view_.SetLanguage(language); }

    // Runs the input; false when it is refused.
    bool Deliver(const Input& input);
    bool Admits(const Input& input) const;
    bool IsEnabled(const Command& command) const { return ui::IsEnabled(command, *this); }

    std::int16_t cursor() const { return cursor_; }
    Tempo tempo() const override { return view_.pacer().tempo(); }
    void SetTempo(Tempo tempo) override;
    Language language() const override { return view_.texts().language(); }
    void SetLanguage(Language language) override;

private:
    bool IsButtonEnabled(Control button) const override { return view_.IsButtonEnabled(button); }
    void ShowHelp() override { frontEnd_.ShowHelp(); }
    void ToggleHistory() override;
    void StepBack() override;
    void StepSub(int direction) override;
    void StepForward();
    void ChooseStep(std::int64_t n);
    void ShowChoice(StepChoice choice);
    void MoveCursor(CursorKey key);
    void DeliverToLesson(const Input& input);
    Settings Current() const { return {tempo(), historyKept_, languageKept_}; }

    ScreenBoardView& view_;
    FrontEnd& frontEnd_;
    std::int16_t cursor_ = 0;                 // the square the keyboard's frame is on
    bool historyKept_ = false;                // the Suchverlauf open as the player keeps it, whatever a link opened
    Language languageKept_ = kStartLanguage;  // whatever the command line chose for this start
};

}  // namespace velmar::ui
