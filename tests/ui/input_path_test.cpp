#include "input_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout.h"
#include "run_steps.h"

namespace velmar::ui {
namespace {

// Index of a command of the table by its menu text.
int CommandNamed(std::string_view text)
{
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        if (kCommands[i].text == text) {
            // Inputs carry their detail as an int, so a command travels as its index in the table.
            return static_cast<int>(i);
        }
    }
    throw std::logic_error("no such command");
}

// Time stands still and waiting returns at once; these tests depend on what input does, not on
// when.
class StillClock final : public PaceClock {
public:
    TimePoint Now() const override { return {}; }
    void WaitForEvents(TimePoint /*deadline*/) override {}
};

// A window without a toolkit: it keeps the status line, and runs the test's
// input while its info dialog is open.
class BareWindow final : public ScreenBoardView, private BoardPainter {
public:
    // The base class is built before clock_ and before the painter part of this object, so its
    // constructor may only keep the two references and must not call through them.
    BareWindow() : ScreenBoardView(clock_, *this) {}

    CheckBoxValue ReadCheckBox() const override { return CheckBoxValue::Unchecked; }
    void CloseWindow(Window /*window*/) override {}

    std::string status;
    std::string caption;
    int languagesShown = 0;
    std::function<void()> whileInfoOpen;
    bool windowOpen = false;
    std::vector<HistoryPage> pages;
    std::vector<LessonView> lessonViews;
    std::vector<bool> announced;

private:
    void ShowStatusText(std::string_view text) override { status = text; }
    void ShowStartCaption(std::string_view shown) override { caption = shown; }
    void ShowLanguage() override { ++languagesShown; }
    void ShowButtonEnabled(Control /*button*/, bool /*enabled*/) override {}
    void ShowCheckButton(bool /*visible*/) override {}
    void ScheduleShowBoard() override {}
    void RunInfoDialog() override { whileInfoOpen(); }
    void ShowHistoryWindow(bool open) override { windowOpen = open; }
    void ShowHistoryPage(const HistoryPage& page, bool announce) override
    {
        pages.push_back(page);
        announced.push_back(announce);
    }
    void ShowLessonView(const LessonView& view, bool announce) override
    {
        lessonViews.push_back(view);
        announced.push_back(announce);
    }
    void HandleEvents() override {}
    void PaintSquare(std::int16_t /*iField*/, Colour /*colour*/) override {}
    void PlaceMarker(std::int16_t /*iDame*/, int /*top*/, int /*left*/, const std::string& /*place*/) override {}
    void RaiseMarker(std::int16_t /*iDame*/) override {}
    void NameSquare(std::int16_t /*iField*/, const std::string& /*name*/) override {}

    StillClock clock_;
};

class RecordingFrontEnd final : public FrontEnd {
public:
    void ShowTempo(Tempo tempo) override { tempi.push_back(tempo); }
    void ShowHelp() override { ++helps; }
    void ShowCursor(std::int16_t iField) override { cursor.push_back(iField); }
    void KeepSettings(const Settings& settings) override { kept.push_back(settings); }

    std::vector<Tempo> tempi;
    int helps = 0;
    std::vector<std::int16_t> cursor;
    std::vector<Settings> kept;
};

class InputPathTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the game is loaded with the input path already
    // attached to its window.
    InputPathTest() { Form_Load(window.game()); }

    bool Click(Control control) { return input.Deliver({InputKind::Click, static_cast<int>(control)}); }
    bool Command(std::string_view text) { return input.Deliver({InputKind::Command, CommandNamed(text)}); }

    // The order counts: input is given the other two and uses them on every delivery, so it is
    // built last and destroyed first.
    BareWindow window;
    RecordingFrontEnd frontEnd;
    InputPath input{window, frontEnd};
};

TEST_F(InputPathTest, WhileTheInfoDialogIsOpenOnlyItsOwnInputRuns)
{
    struct Case {
        const char* what;
        Input input;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"a button", {InputKind::Click, static_cast<int>(Control::cmdSetzen)}, false},
        {"a square", {InputKind::FeldClick, 0}, false},
        {"the mouse over a square", {InputKind::FeldMove, 0}, false},
        {"F1", {InputKind::Command, CommandNamed("Hilfe")}, false},
        {"+", {InputKind::Command, CommandNamed("Schneller")}, false},
        {"a tempo of the menu", {InputKind::Command, CommandNamed("Langsam")}, false},
        {"an arrow on the board", {InputKind::CursorKey, static_cast<int>(CursorKey::Right)}, false},
        {"a double click on its text", {InputKind::InfoDoubleClick}, true},
        {"its OK", {InputKind::InfoOk}, true},
    };
    // This runs nested inside the Click below, while that delivery is still under way. The
    // admission checks come first because they change nothing; the double click after them does.
    window.whileInfoOpen = [&] {
        for (const Case& c : cases) {
            EXPECT_EQ(input.Admits(c.input), c.runs) << c.what;
        }
        EXPECT_FALSE(input.Deliver({InputKind::Command, CommandNamed("Hilfe")}));
        EXPECT_TRUE(input.Deliver({InputKind::InfoDoubleClick}));
    };
    Click(Control::cmdInfo);
    EXPECT_EQ(frontEnd.helps, 0);
    // This also proves that the dialog was opened and the checks inside it were reached.
    EXPECT_TRUE(window.IsCheckButtonVisible()) << "the double click ran";
    EXPECT_TRUE(frontEnd.tempi.empty());
    EXPECT_FALSE(input.Deliver({InputKind::InfoOk})) << "with the dialog closed, its OK is gone too";
}

TEST_F(InputPathTest, AClickOnADisabledOrHiddenButtonAndALockedCommandDoNothing)
{
    EXPECT_FALSE(Click(Control::cmdStop));
    EXPECT_FALSE(Click(Control::cmdCheck)) << "hidden";
    EXPECT_FALSE(Command("Stop"));
    // Hidden counts like disabled: the same click that was refused above runs once the button is
    // visible.
    window.SetCheckButtonVisible(true);
    EXPECT_TRUE(Click(Control::cmdCheck));
    EXPECT_EQ(window.status, "Frei :64");

    // "Zurück" hangs on the cmdClear button, so disabling the button locks the command and its key
    // too; the help hangs on no button.
    window.SetButtonEnabled(Control::cmdClear, false);
    EXPECT_FALSE(Command("Zurück"));
    EXPECT_TRUE(Command("Hilfe"));
    EXPECT_EQ(frontEnd.helps, 1);
}

TEST_F(InputPathTest, TheTempoReachesThePacerAndTheFrontEndAndThePlayersChoiceIsKept)
{
    // Start shows the tempo to the front end but does not hand it over to be kept.
    input.Start({Tempo::Langsam, false});
    EXPECT_TRUE(frontEnd.kept.empty()) << "what the game starts with is no choice of the player's";
    EXPECT_TRUE(Command("Schneller"));
    EXPECT_EQ(window.pacer().tempo(), Tempo::Mittel);
    EXPECT_EQ(frontEnd.tempi, (std::vector<Tempo>{Tempo::Langsam, Tempo::Mittel}));
    EXPECT_TRUE(Command("Suchverlauf"));
    // Each change hands over the complete settings, so the second entry repeats the tempo chosen
    // before.
    EXPECT_EQ(frontEnd.kept, (std::vector<Settings>{{Tempo::Mittel, false}, {Tempo::Mittel, true}}));
}

TEST_F(InputPathTest, ALinkOpensItsMomentInTheSuchverlaufForThisStartOnly)
{
    input.Start({Tempo::Langsam, false});
    Moment moment{Lineup{{{{0, 0}, {1, 4}}}, 2}, 284, false};
    EXPECT_EQ(input.OpenLink(moment), "");
    EXPECT_TRUE(window.windowOpen);
    ASSERT_FALSE(window.pages.empty());
    EXPECT_EQ(window.pages.back().state, "Angehalten nach Schritt 284.");
    EXPECT_EQ(window.pages.back().notice, "");
    EXPECT_EQ(window.status, "... Unterbrechung ...");
    EXPECT_TRUE(frontEnd.kept.empty());
    EXPECT_TRUE(Command("Schneller"));
    EXPECT_EQ(frontEnd.kept, (std::vector<Settings>{{Tempo::Mittel, false}})) << "the link's Suchverlauf is not kept";
    EXPECT_TRUE(Command("Suchverlauf"));
    EXPECT_TRUE(Command("Suchverlauf"));
    EXPECT_EQ(frontEnd.kept.back(), (Settings{Tempo::Mittel, true})) << "the player's own opening is";
}

TEST_F(InputPathTest, ALinkToAMomentThatCannotBeHadSaysWhyInTheSuchverlauf)
{
    input.Start({Tempo::Langsam, true});
    Moment moment{Lineup{{{{0, 0}, {1, 1}}}, 2}, 3, false};
    const std::string why = input.OpenLink(moment);
    EXPECT_EQ(why, "Dame 2 auf Zeile 2, Spalte 2: das Feld ist besetzt.");
    ASSERT_FALSE(window.pages.empty());
    EXPECT_EQ(window.pages.back().notice, why);
    EXPECT_EQ(window.game().iAnzahl, 0);
    EXPECT_TRUE(Command("Schneller"));
    EXPECT_EQ(frontEnd.kept, (std::vector<Settings>{{Tempo::Mittel, true}})) << "the stored Suchverlauf stays kept";
}

TEST_F(InputPathTest, ATextbookSearchHasTheSuchverlaufToItselfAndLeavesTheGameAlone)
{
    input.Start({Tempo::Sofort, false});
    Click(Control::cmdSetzen);
    input.Deliver({InputKind::FeldClick, 0});
    const std::string status = window.status;
    EXPECT_EQ(input.OpenTextbookLink({{4, textbook::Strategy::Rows, textbook::Goal::All}, 3, false}), "");
    EXPECT_TRUE(window.windowOpen);
    ASSERT_FALSE(window.lessonViews.empty());
    EXPECT_EQ(window.lessonViews.back().page.step, 3);

    const std::vector<Input> inputs = {
        {InputKind::ChooseSize, 5},
        {InputKind::ChooseAllSolutions, 0},
        {InputKind::ChooseSearch, static_cast<int>(HistorySearch::ForwardChecking)},
        {InputKind::Lesson, static_cast<int>(LessonAction::StepForward)},
        {InputKind::LessonStep, static_cast<int>(kHighestStep) + 1},
        {InputKind::Lesson, static_cast<int>(LessonAction::SubStepBack)},
        {InputKind::LessonScroll, 40},
    };
    for (const Input& lessonInput : inputs) {
        EXPECT_TRUE(input.Deliver(lessonInput));
    }
    const LessonView& view = window.lessonViews.back();
    EXPECT_EQ(view.page.title, "Mit Vorausschau, 5 × 5, die erste Lösung");
    EXPECT_GT(view.page.subStep, 0U) << "from the end one Teilschritt back";
    EXPECT_EQ(window.game().iAnzahl, 1) << "the main window's queen stays";
    EXPECT_EQ(window.status, status);
    EXPECT_TRUE(frontEnd.kept.empty()) << "neither the link nor the choice is kept";

    const std::size_t pages = window.pages.size();
    input.Deliver({InputKind::ChooseSearch, static_cast<int>(HistorySearch::Velmar)});
    EXPECT_EQ(window.pages.size(), pages + 1) << "Velmar's search is shown again";
}

TEST_F(InputPathTest, TheSuchverlaufOpensAndClosesByItsCommandAndSaysWhyAStepCannotBeHad)
{
    EXPECT_TRUE(Command("Suchverlauf"));
    EXPECT_TRUE(window.windowOpen);
    ASSERT_FALSE(window.pages.empty());
    EXPECT_EQ(window.pages.back().state, "Noch kein Suchlauf seit dem Start oder \"Neu\".");

    EXPECT_TRUE(Command("Schritt zurück"));
    EXPECT_EQ(window.pages.back().notice, StepChoiceText(Texts{}, StepChoice::NoRun));
    EXPECT_TRUE(window.announced.back()) << "between searches the reason is heard";
    EXPECT_TRUE(Click(Control::cmdSetzen));
    EXPECT_EQ(window.pages.back().notice, "") << "the next input ends the notice";

    EXPECT_TRUE(Command("Suchverlauf"));
    EXPECT_FALSE(window.windowOpen);
    const std::size_t shown = window.pages.size();
    Click(Control::cmdClear);
    EXPECT_EQ(window.pages.size(), shown) << "a closed Suchverlauf is not drawn";
}

TEST_F(InputPathTest, TeilschritteWalkThroughAStepIntoTheNextAndBackAndEndAtTheRunsEnd)
{
    Command("Suchverlauf");
    Click(Control::cmdSetzen);
    input.Deliver({InputKind::FeldClick, FeldOf(0, 0)});
    input.Deliver({InputKind::FeldClick, FeldOf(1, 4)});
    Command("Einzelschritt");
    ASSERT_EQ(window.pages.back().position, "Schritt 1");
    const std::size_t subSteps = window.pages.back().subSteps;
    ASSERT_GT(subSteps, 2u);

    EXPECT_TRUE(Command("Teilschritt vor"));
    EXPECT_EQ(window.pages.back().position, "Schritt 1, Teilschritt 1 von " + std::to_string(subSteps - 1));
    EXPECT_EQ(CurrentStep(window.game()), 1) << "the main window stays at its step";
    for (std::size_t k = 1; k < subSteps; ++k) {
        Command("Teilschritt vor");
    }
    EXPECT_EQ(window.pages.back().position, "Schritt 2") << "past the last Teilschritt: the next step";
    EXPECT_EQ(CurrentStep(window.game()), 2);
    Command("Teilschritt zurück");
    EXPECT_EQ(window.pages.back().position,
              "Schritt 1, Teilschritt " + std::to_string(subSteps - 1) + " von " + std::to_string(subSteps - 1));
    EXPECT_EQ(CurrentStep(window.game()), 1);

    Command("Teilschritt vor");
    Click(Control::chkColor);
    EXPECT_EQ(window.pages.back().position, "Schritt 2") << "anything else leaves the Teilschritte";

    input.Deliver({InputKind::GoToRunEnd});
    EXPECT_EQ(window.pages.back().position, "Ende des Laufs");
    EXPECT_EQ(window.status, "... Velmar !! ...");
    ASSERT_EQ(window.pages.back().lastStep, 1342);
    input.Deliver({InputKind::StepForward});
    EXPECT_EQ(window.pages.back().notice, StepChoiceText(Texts{}, StepChoice::PastTheEnd));
    Command("Teilschritt zurück");
    EXPECT_TRUE(window.pages.back().position.starts_with("Schritt 1342, Teilschritt ")) << window.pages.back().position;
    Command("Teilschritt vor");
    EXPECT_EQ(window.pages.back().position, "Ende des Laufs");

    input.Deliver({InputKind::ChooseStep, 0});
    EXPECT_EQ(window.pages.back().position, "Schritt 0");
    input.Deliver({InputKind::StepForward});
    EXPECT_EQ(window.pages.back().position, "Schritt 1");
    input.Deliver({InputKind::ChooseStep, static_cast<int>(kHighestStep + 1)});
    EXPECT_EQ(window.pages.back().notice, StepChoiceText(Texts{}, StepChoice::NotAStep));
}

// The language changes every text at once, and nothing of the game.
TEST_F(InputPathTest, AnotherLanguageShowsTheSameMomentInItsWordsAndIsKept)
{
    input.Start({Tempo::Langsam, true});
    Click(Control::cmdSetzen);
    input.Deliver({InputKind::FeldClick, FeldOf(0, 0)});
    input.Deliver({InputKind::FeldClick, FeldOf(1, 4)});
    Command("Einzelschritt");
    Command("Teilschritt vor");
    Command("Teilschritt vor");
    const auto zeilen = window.game().DameZeile;
    const auto spalten = window.game().DameSpalte;
    ASSERT_EQ(window.status, "... Unterbrechung ...");
    ASSERT_EQ(window.caption, "Weiter");
    const std::string german = window.pages.back().position;

    const int shown = window.languagesShown;
    EXPECT_TRUE(input.Deliver({InputKind::Command, static_cast<int>(kCommands.size()) - 1}));  // English
    EXPECT_EQ(window.languagesShown, shown + 1);
    EXPECT_EQ(window.status, "... interrupted ...");
    EXPECT_EQ(window.caption, "Continue");
    EXPECT_EQ(window.pages.back().position,
              "Step 1, sub-step 2 of " + std::to_string(window.pages.back().subSteps - 1));
    EXPECT_EQ(window.game().DameZeile, zeilen);
    EXPECT_EQ(window.game().DameSpalte, spalten);
    EXPECT_TRUE(window.game().bStop) << "the search still waits for Weiter";
    EXPECT_EQ(frontEnd.kept.back().language, Language::English);

    Command("Deutsch");
    EXPECT_EQ(window.pages.back().position, german);
    EXPECT_EQ(window.caption, "Weiter");
    EXPECT_EQ(frontEnd.kept.back().language, Language::Deutsch);

    input.ShowLanguageForThisStart(Language::English);
    EXPECT_EQ(window.status, "... interrupted ...");
    EXPECT_EQ(frontEnd.kept.back().language, Language::Deutsch) << "for this start only";
    Command("Langsamer");
    EXPECT_EQ(frontEnd.kept.back().language, Language::Deutsch) << "the kept one stays kept";
}

TEST_F(InputPathTest, TheKeyboardsFrameMovesByTheCursorRulesAndCountsAsTheMouse)
{
    // The frame starts on square 0, so the click puts the first queen on (0,0).
    Click(Control::cmdSetzen);
    input.Deliver({InputKind::CursorClick});
    EXPECT_EQ(window.status, " Damen : 1");
    for (const CursorKey key : {CursorKey::Up, CursorKey::Right, CursorKey::Right, CursorKey::Down, CursorKey::End}) {
        input.Deliver({InputKind::CursorKey, static_cast<int>(key)});
    }
    // Five keys give four moves, since a key that leaves the frame in place reports nothing: Right
    // to 1, Right to 2, Down to 2 + 8 = 10, End to 15.
    EXPECT_EQ(frontEnd.cursor, (std::vector<std::int16_t>{1, 2, 10, 15})) << "Up at the top edge stays";
    EXPECT_EQ(input.cursor(), 15);
    // Moving the frame gives the same hint as the mouse over a square. (1,7) shares no row or
    // column with (0,0), and it is 1 down but 7 across, so no diagonal either.
    EXPECT_EQ(window.status, "... freies Feld ...") << "(1,7) is free of the queen on (0,0)";
    input.Deliver({InputKind::CursorClick});
    EXPECT_EQ(window.status, " Damen : 2");
}

}  // namespace
}  // namespace velmar::ui
