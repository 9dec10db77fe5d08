// Random players: seeded sequences of every input the window can deliver,
// also in the middle of a search, with the game's state checked after every
// handler and at every event processing. A failure names its seed;
// VELMAR_PLAY_SEED=n replays that one sequence, VELMAR_PLAY_SEQUENCES=n
// sets how many run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <random>
#include <span>
#include <string>

#include "commands.h"
#include "extras.h"
#include "free_squares.h"
#include "game_fixture.h"
#include "hint.h"
#include "known_results.h"
#include "layout.h"
#include "number_drawing.h"
#include "placement.h"
#include "run_steps.h"
#include "solver.h"

namespace velmar::testing {
namespace {

// No square: the value of an empty slot and of a pending queen that is not there.
constexpr RowColumn kEmpty{-1, -1};

// The next square in reading order: after (2,7), number 23, comes 24, which is (3,0). There is no
// wrap at the end, so (7,7) gives (8,0), which is off the board yet differs from kEmpty.
RowColumn SquareAfter(RowColumn square)
{
    const int next = square.first * 8 + square.second + 1;
    return {next / 8, next % 8};
}

// Some of these are keys without a button of their own; Deliver ties them to the lock of a related
// button.
enum class Input {
    Setzen,
    Neu,
    Start,
    SingleStep,
    Stop,
    Ende,
    Info,
    Check,
    CheckBox,
    FeldClick,
    FeldMove,
    CloseBox,
    TakeBack,
    Hint,
    NextSolution,
    PreviousSolution,
    GoToStep,
};

using Weights = std::span<const std::pair<Input, int>>;

// Weights: what a restless player does between events, and what reaches a running search.
constexpr std::pair<Input, int> kBetweenEvents[] = {
    {Input::Setzen, 6},   {Input::Neu, 3},        {Input::Start, 6},        {Input::SingleStep, 3},
    {Input::Stop, 1},     {Input::Ende, 1},       {Input::Info, 2},         {Input::Check, 2},
    {Input::CheckBox, 3}, {Input::FeldClick, 24}, {Input::FeldMove, 8},     {Input::CloseBox, 1},
    {Input::TakeBack, 5}, {Input::Hint, 3},       {Input::NextSolution, 1}, {Input::PreviousSolution, 1},
    {Input::GoToStep, 4}};
// Stop has 12 of the 42 shares, so stopped runs are common. The other inputs are there to show
// that they leave a running search alone.
constexpr std::pair<Input, int> kDuringSearch[] = {
    {Input::Setzen, 2},   {Input::Neu, 2},       {Input::Start, 2},        {Input::SingleStep, 1},
    {Input::Stop, 12},    {Input::Ende, 1},      {Input::Info, 3},         {Input::Check, 2},
    {Input::CheckBox, 3}, {Input::FeldClick, 3}, {Input::FeldMove, 3},     {Input::CloseBox, 1},
    {Input::TakeBack, 2}, {Input::Hint, 2},      {Input::NextSolution, 1}, {Input::PreviousSolution, 1},
    {Input::GoToStep, 1}};

class RandomPlayer {
public:
    RandomPlayer(std::uint32_t seed, const std::vector<std::vector<RowColumn>>& solutions)
        : random_(seed), solutions_(solutions)
    {
        // Some players let every search run to its end, others hardly let one start.
        constexpr std::array<int, 4> kInputEveryNthProcessing = {0, 30, 300, 3000};
        // Zero means no input during a search; 30 means that on average one event processing in 30
        // brings some.
        inputEvery_ = kInputEveryNthProcessing.at(std::uniform_int_distribution<std::size_t>(0, 3)(random_));
        view_.recording = false;
        view_.onMainWindowClosed = [this] { Form_Unload(game_); };
        // The game's random numbers come from the player as well, so one seed fixes the whole
        // sequence and the player knows each number drawn.
        view_.randomSource = [this] { return Draw(); };
        view_.onEveryProcessing = [this] { DuringSearch(); };
        view_.whileInfoOpen = [this] { InDialog(); };
        Form_Load(game_);
    }

    // Ends early when the window closes, as no further input could reach it, and at the first
    // failure, so that later inputs do not bury it.
    void Play(int inputs)
    {
        for (int i = 0; i < inputs && view_.mainWindowOpen && !::testing::Test::HasFailure(); ++i) {
            Deliver(Pick(kBetweenEvents));
            if (view_.mainWindowOpen) {
                CheckBetweenEvents();
            }
        }
    }

private:
    Input Pick(Weights weights)
    {
        int total = 0;
        for (const auto& [input, weight] : weights) {
            total += weight;
        }
        // The roll lies in 0..total-1 and the entry whose weight takes it below zero wins. Between
        // events a roll of 7 passes Setzen (7 - 6 = 1) and falls to Neu (1 - 3 = -2).
        int roll = std::uniform_int_distribution<int>(0, total - 1)(random_);
        for (const auto& [input, weight] : weights) {
            if ((roll -= weight) < 0) {
                return input;
            }
        }
        // Not reached with positive weights, because the roll is smaller than their sum.
        return weights.back().first;
    }

    double Draw()
    {
        // Drawn even when a planned number replaces it, so each call uses the generator in the
        // same way. The number handed out is recorded for RandomStartQueens.
        double number = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        if (!plannedDraws_.empty()) {
            number = NumberDrawing(static_cast<std::int16_t>(plannedDraws_.front()));
            plannedDraws_.pop_front();
        }
        draws_.push_back(number);
        return number;
    }

    std::int16_t AnySquare() { return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 63)(random_)); }

    bool Enabled(Control button) { return view_.enabled[button]; }

    RowColumn Slot(int slot) const { return SlotOf(game_, slot); }
    std::vector<RowColumn> Slots(int count) const { return SlotsOf(game_, count); }
    // The queen a search placed last stands outside the counted slots. In a stopped run she is on
    // the board at this square, while slot iAnzahl already holds the square from which the search
    // goes on.
    RowColumn Pending() const { return {game_.iLastZeile, game_.iLastSpalte}; }

    // The queens the next queen is judged against: the counted ones and the
    // pending one. A search in progress may have emptied some counted slots.
    std::vector<RowColumn> QueensOnBoard() const
    {
        // On a full board the pending queen may repeat the last slot, which makes no difference to
        // the question of attacked squares.
        std::vector<RowColumn> queens = Slots(game_.iAnzahl);
        queens.push_back(Pending());
        std::erase_if(queens, [](RowColumn square) { return !OnBoard(square); });
        return queens;
    }

    // Everything a search may look at, to prove that input during it touches none of it.
    std::vector<int> SearchState() const
    {
        std::vector<int> state{game_.iAnzahl, game_.iLastZeile, game_.iLastSpalte, game_.bSetzen, game_.bBusy};
        for (int i = 0; i <= kQueens; ++i) {
            state.push_back(game_.DameZeile.at(i));
            state.push_back(game_.DameSpalte.at(i));
        }
        return state;
    }

    // Locked buttons are skipped, as the window would not deliver their clicks. Info, the check
    // box, the squares, the close box and GoToStep go through without a lock, so the game itself
    // has to refuse what does not fit. Calls can nest: a search started here processes events, and
    // DuringSearch delivers more input from there.
    void Deliver(Input input)
    {
        switch (input) {
        case Input::Setzen:
            if (Enabled(Control::cmdSetzen)) {
                cmdSetzen_Click(game_);
            }
            break;
        case Input::Neu:
            if (Enabled(Control::cmdClear)) {
                cmdClear_Click(game_);
            }
            break;
        case Input::Start:
            if (Enabled(Control::cmdStart)) {
                RunSearch(cmdStart_Click);
            }
            break;
        case Input::SingleStep:
            if (Enabled(Control::cmdStart)) {
                RunSearch(SingleStep);
            }
            break;
        case Input::Stop:
            if (Enabled(Control::cmdStop)) {
                cmdStop_Click(game_);
                // From here until the run returns, the buttons are expected as in an idle window
                // although the search is still busy.
                stopClicked_ = true;
            }
            break;
        case Input::Ende:
            if (Enabled(Control::cmdExit)) {
                cmdExit_Click(game_);
            }
            break;
        case Input::Info:
            cmdInfo_Click(game_);
            break;
        case Input::Check:
            if (view_.checkButtonVisible) {
                cmdCheck_Click(game_);
                ExpectCount();
            }
            break;
        case Input::CheckBox:
            // Changed before the handler is called, as a real check box has its new state when the
            // click is reported.
            view_.checkBox =
                view_.checkBox == CheckBoxValue::Checked ? CheckBoxValue::Unchecked : CheckBoxValue::Checked;
            chkColor_Click(game_);
            if (view_.checkBox == CheckBoxValue::Checked) {
                ExpectCount();
            }
            break;
        case Input::FeldClick:
            ClickSquare(AnySquare());
            break;
        case Input::FeldMove:
            MoveOverSquare(AnySquare());
            break;
        case Input::CloseBox:
            view_.CloseWindow(Window::frmVelmar);
            break;
        case Input::TakeBack:
            if (Enabled(Control::cmdClear)) {  // its key is locked with "Neu"
                TakeBackAndCheck();
            }
            break;
        case Input::Hint:
            if (Enabled(Control::cmdSetzen)) {  // its key is locked with "Setzen"
                HintAndCheck();
            }
            break;
        case Input::NextSolution:
        case Input::PreviousSolution:
            if (Enabled(Control::cmdSetzen)) {
                ShowSolution(game_, input == Input::NextSolution ? 1 : -1);
                ExpectSolutionShown();
            }
            break;
        case Input::GoToStep:
            GoToStepAndCheck();
            break;
        }
    }

    // A step near the present one, or any of the run's.
    void GoToStepAndCheck()
    {
        const std::int64_t now = CurrentStep(game_);
        const std::int64_t n = std::uniform_int_distribution<int>(0, 1)(random_) == 0
                                   ? now + std::uniform_int_distribution<int>(-3, 2)(random_)
                                   : std::uniform_int_distribution<std::int64_t>(0, now)(random_);
        const std::vector<int> before = SearchState();
        const StepChoice choice = velmar::GoToStep(game_, n);
        if (choice != StepChoice::Done) {
            EXPECT_EQ(SearchState(), before) << "a refused step changes nothing";
            return;
        }
        EXPECT_FALSE(game_.bBusy);
        EXPECT_EQ(CurrentStep(game_), n);
        if (n == 0 && !game_.bStop) {
            EXPECT_EQ(view_.status, " Damen : " + std::to_string(game_.iAnzahl)) << "the board the run found";
            EXPECT_EQ(view_.startCaption, "Lösung");
            return;
        }
        EXPECT_TRUE(game_.bStop) << "a run stopped at step " << n;
        EXPECT_EQ(view_.status, "... Unterbrechung ...");
        const RowColumn resume = Slot(game_.iAnzahl);
        EXPECT_TRUE(resume == SquareAfter(Pending()) || resume == Pending())
            << "the square after the one a step left, or a queen placed by hand: " << Describe();
        resumeSquare_ = resume;
    }

    void TakeBackAndCheck()
    {
        // Read before the call, since taking back clears the flag.
        const bool resume = game_.bStop;
        const std::vector<RowColumn> queens = Slots(game_.iAnzahl);
        TakeBack(game_);
        if (game_.bBusy) {
            return;  // in the stretch after a Stop: nothing happens
        }
        EXPECT_FALSE(game_.bStop);
        // In a stopped run only the pending queen goes and the counted ones stay; otherwise the
        // last counted one goes. With three counted queens that leaves three after a stop and two
        // without. An empty board stays empty.
        const std::size_t kept = resume || queens.empty() ? queens.size() : queens.size() - 1;
        EXPECT_EQ(Slots(game_.iAnzahl), std::vector<RowColumn>(queens.begin(), queens.begin() + kept));
    }

    void HintAndCheck()
    {
        const std::vector<int> before = SearchState();
        const std::string status = view_.status;
        ShowHint(game_);
        EXPECT_EQ(SearchState(), before) << "the hint changes nothing on the board";
        // Right after a Stop the button is free again while the search is still unwinding; then
        // even the status text has to stay.
        if (game_.bBusy) {
            EXPECT_EQ(view_.status, status);
            return;
        }
        // A position is solvable when at least one full solution contains all the queens standing,
        // which is looked up in the separately computed list.
        EXPECT_EQ(view_.status, HeldBySome(solutions_, QueensOnBoard()) ? "... lösbar ..." : "... nicht lösbar ...")
            << Describe();
    }

    // The shown solution must be a full and valid one, whatever stood before. In the stretch after
    // a Stop the request is ignored, so there is nothing to check.
    void ExpectSolutionShown()
    {
        if (game_.bBusy) {
            return;
        }
        EXPECT_EQ(game_.iAnzahl, kQueens);
        EXPECT_TRUE(IsSolution(Slots(kQueens)));
        EXPECT_TRUE(view_.status.starts_with("Lösung ")) << view_.status;
    }

    void InDialog()
    {
        // Each double click flips whether the check button is expected to show, so two of them
        // cancel out. ExpectButtons compares the result later.
        const int doubleClicks = std::uniform_int_distribution<int>(0, 2)(random_);
        for (int i = 0; i < doubleClicks; ++i) {
            Label1_DblClick(game_);
            checkVisible_ = !checkVisible_;
        }
        Command1_Click(game_);
    }

    void ClickSquare(std::int16_t feld)
    {
        const RowColumn square{feld / 8, feld % 8};
        const int before = game_.iAnzahl;
        // Worked out before the click, which changes the state it depends on. In a stopped run the
        // pending queen takes a place and attacks too: with seven counted queens she is the eighth
        // and nothing more fits.
        const bool places = game_.bSetzen && !game_.bBusy && before < kQueens &&
                            !(game_.bStop && before == kQueens - 1) &&
                            !Attacked(game_.bStop ? QueensOnBoard() : Slots(before), square);
        Feld_Click(game_, feld);
        EXPECT_EQ(game_.iAnzahl, before + (places ? 1 : 0)) << "click on " << feld;
        if (places) {
            // Normally the new queen goes into the next slot. In a stopped run the click counts
            // the pending queen and makes the new one pending: from three counted queens the count
            // becomes four and slot 4 holds the clicked square.
            EXPECT_EQ(Slot(before + (game_.bStop ? 1 : 0)), square);
            resumeSquare_ = square;  // in resume mode the new pending queen goes on from here
        }
    }

    void MoveOverSquare(std::int16_t feld)
    {
        const std::string before = view_.status;
        Feld_MouseMove(game_, feld);
        // On an empty or full board and during a search, hovering has to leave the status text
        // alone.
        if (game_.iAnzahl == 0 || game_.iAnzahl == kQueens || game_.bBusy) {
            EXPECT_EQ(view_.status, before) << "no hint here";
            return;
        }
        const bool free = !Attacked(QueensOnBoard(), {feld / 8, feld % 8});
        // The texts must match to the letter, including the two spaces before the dots in the
        // second.
        EXPECT_EQ(view_.status, free ? "... freies Feld ..." : "... besetztes Feld  ...") << "hover over " << feld;
    }

    // The count, and with the box ticked the marking, agree with the rules written here.
    void ExpectCount()
    {
        const std::vector<RowColumn> queens = QueensOnBoard();
        int free = 0;
        for (int i = 0; i < kSquares; ++i) {
            const bool taken = Attacked(queens, {i / 8, i % 8});
            free += taken ? 0 : 1;
            // Square (0,0) has an even sum and is light; (0,1) is dark.
            const Colour checkerboard = (i / 8 + i % 8) % 2 == 0 ? kLightSquareColour : kDarkSquareColour;
            if (!taken) {
                // Bit i of the hint belongs to square i. The hint colour is expected on free
                // squares only, as a taken one is marked or left unchecked below.
                const bool hinted = game_.hint && (game_.hint->squares >> i) & 1U;
                EXPECT_EQ(view_.squareColour.at(i), hinted ? kHintSquareColour : checkerboard) << "square " << i;
            } else if (view_.checkBox == CheckBoxValue::Checked) {
                EXPECT_EQ(view_.squareColour.at(i), kOccupiedSquareColour) << "square " << i;
            }
        }
        EXPECT_EQ(view_.status, free > 0 ? "Frei :" + std::to_string(free) : "Alles besetzt") << Describe();
    }

    std::string Describe() const
    {
        std::string text = "iAnzahl " + std::to_string(game_.iAnzahl) + (game_.bStop ? " resume" : " normal") +
                           (game_.bBusy ? " busy" : "") + ", pending " + std::to_string(Pending().first) + "," +
                           std::to_string(Pending().second) + ", slots";
        for (int i = 0; i <= kQueens; ++i) {
            text += " " + std::to_string(Slot(i).first) + "," + std::to_string(Slot(i).second);
        }
        return text;
    }

    // The queens the run starts from, as far as they are known before it.
    std::vector<RowColumn> StartingQueens() const
    {
        // Both an empty and a full board make the next run draw its own first two queens, so the
        // caller fills them in afterwards from the recorded draws.
        if (game_.iAnzahl == 0 || game_.iAnzahl == kQueens) {
            return {};  // a random start: known from the draws
        }
        std::vector<RowColumn> queens = Slots(game_.iAnzahl);
        if (game_.bStop) {
            queens.push_back(Pending());
        }
        return queens;
    }

    // Queen 0 on the first draw, queen 1 on the first later draw that it does not attack.
    std::vector<RowColumn> RandomStartQueens() const
    {
        std::vector<RowColumn> queens;
        for (const double draw : draws_) {
            // The square a draw stands for, by the game's own factor. Draws that queen 0 attacks
            // are passed over, and those after the second accepted square do not count.
            const int feld = static_cast<int>(std::floor(draw * kDrawableSquares));
            const RowColumn square{feld / 8, feld % 8};
            if (queens.empty() || !Attacks(queens.front(), square)) {
                queens.push_back(square);
            }
            if (queens.size() == 2) {
                break;
            }
        }
        return queens;
    }

    // "Lösung"/"Weiter", or "Einzelschritt", which brings its own Stop.
    void RunSearch(SearchRun (*begin)(Game&))
    {
        // This can happen because a Stop click frees the start button before the running search
        // has returned.
        if (game_.bBusy) {
            EXPECT_EQ(begin(game_).end, SearchEnd::Ignored) << "a search never starts inside another";
            return;
        }
        // These values describe the game before the run and have to be taken now, since the run
        // changes them.
        std::vector<RowColumn> start = StartingQueens();
        const bool randomStart = start.empty();
        const bool newRun = !game_.bStop;
        // In a random start queen 0 is counted and queen 1 is the pending one, so the count during
        // the search is 1.
        searchAnzahl_ = randomStart ? 1 : game_.iAnzahl;
        // A single step stops itself, so the buttons are expected to be free from its first event
        // processing on.
        stopClicked_ = begin == SingleStep;
        draws_.clear();
        // One random start in twelve is steered to a pair from kLimitStarts, so that the ending
        // without a solution does not depend on luck.
        if (randomStart && std::uniform_int_distribution<int>(0, 11)(random_) == 0) {
            const auto [first, second] =
                kLimitStarts.at(std::uniform_int_distribution<std::size_t>(0, kLimitStarts.size() - 1)(random_));
            plannedDraws_ = {first, second};
        }

        const SearchRun run = begin(game_);

        if (randomStart) {
            start = RandomStartQueens();
        }
        // A resumed run keeps the queens of its first start, because reaching the limit goes back
        // to those and not to the position at the last stop.
        if (newRun) {
            runFirstQueens_ = start;
        }
        EXPECT_FALSE(game_.bBusy);
        EXPECT_FALSE(game_.bSetzen) << "placing mode is off after every run";
        switch (run.end) {
        case SearchEnd::Solved:
            EXPECT_EQ(game_.iAnzahl, kQueens);
            EXPECT_TRUE(Peaceful(Slots(kQueens))) << "a solution";
            EXPECT_EQ(Slot(0), start.front()) << "queen 0 never moves";
            EXPECT_EQ(view_.status, "... Velmar !! ...");
            break;
        case SearchEnd::Limit:
            // After a random start these are the two drawn queens, and the count is 2 again.
            EXPECT_EQ(Slots(static_cast<int>(runFirstQueens_.size())), runFirstQueens_)
                << "the queens the run began with are back";
            EXPECT_EQ(game_.iAnzahl, static_cast<int>(runFirstQueens_.size()));
            EXPECT_FALSE(game_.bStop);
            EXPECT_EQ(view_.status, "... keine Lösung ...");
            break;
        case SearchEnd::Stopped:
            EXPECT_TRUE(stopClicked_);
            // The pending queen has had her turn on this square, so the run goes on from the one
            // after it.
            resumeSquare_ = SquareAfter(Pending());
            EXPECT_EQ(view_.status, "... Unterbrechung ...");
            break;
        case SearchEnd::Unloaded:
            EXPECT_FALSE(view_.mainWindowOpen);
            break;
        case SearchEnd::Ignored:
            ADD_FAILURE() << "a search from an idle window was ignored";
            break;
        }
    }

    // Now and then a burst of input arrives while the search processes events.
    void DuringSearch()
    {
        // Checked before any input of its own, so a fault of the search is not blamed on the
        // input.
        CheckDuringSearch();
        if (inputEvery_ == 0 || std::uniform_int_distribution<int>(1, inputEvery_)(random_) != 1) {
            return;
        }
        // Several inputs can arrive in one event processing, such as a Stop and then a click on a
        // button it has just freed. The burst ends when an input closes the window.
        for (int burst = std::uniform_int_distribution<int>(1, 3)(random_); burst > 0 && view_.mainWindowOpen;
             --burst) {
            const Input input = Pick(kDuringSearch);
            const std::vector<int> before = SearchState();
            Deliver(input);
            // Stop is the one input meant to act on the search, and closing the window ends the
            // run, so neither is compared.
            if (input != Input::Stop && view_.mainWindowOpen) {
                EXPECT_EQ(SearchState(), before) << "input " << static_cast<int>(input) << " touched the search";
            }
        }
    }

    void CheckDuringSearch()
    {
        EXPECT_TRUE(game_.bBusy);
        EXPECT_EQ(game_.iAnzahl, searchAnzahl_) << "the count waits for the end of the run";
        EXPECT_EQ(view_.startCaption, "Weiter");
        ExpectButtons(stopClicked_);
        // Queens 0..p-1 stand on their squares; queen p, the one just moved
        // on, still shows where it stood; the rest are parked.
        int p = kQueens - 1;
        // Finds the last slot in use. It works even when the queen was moved on from (7,7): her
        // slot then holds (8,0), which is not kEmpty.
        while (p > 0 && Slot(p) == kEmpty) {
            --p;
        }
        EXPECT_TRUE(OnBoard(Pending()));
        // With the pending queen on (2,7), slot p holds (3,0) while her marker is still on (2,7).
        EXPECT_EQ(Slot(p), SquareAfter(Pending())) << "queen " << p << " was moved on by one square";
        EXPECT_EQ(view_.marker.at(p), MarkerOn(Pending()));
        // The slot of queen p is ahead of her marker, so her pending square is used here in its
        // place.
        std::vector<RowColumn> standing = Slots(p);
        standing.push_back(Pending());
        EXPECT_TRUE(Peaceful(standing));
        for (int i = 0; i < kQueens; ++i) {
            if (i < p) {
                EXPECT_EQ(view_.marker.at(i), MarkerOn(Slot(i))) << "marker " << i;
            } else if (i > p) {
                EXPECT_EQ(Slot(i), kEmpty);
                EXPECT_EQ(view_.marker.at(i), Parked(i)) << "marker " << i;
            }
        }
    }

    // Stop is the opposite of the other four buttons, while Info works in both states.
    void ExpectButtons(bool idle)
    {
        for (const Control button : {Control::cmdClear, Control::cmdSetzen, Control::cmdStart, Control::cmdExit}) {
            EXPECT_EQ(view_.enabled[button], idle) << layout::LayoutOf(button).name;
        }
        EXPECT_EQ(view_.enabled[Control::cmdStop], !idle);
        EXPECT_TRUE(view_.enabled[Control::cmdInfo]);
        EXPECT_EQ(view_.checkButtonVisible, checkVisible_);
    }

    // The state at rest comes in two forms. After a stop the pending queen stands beside the
    // counted ones and the next slot holds the resume square; otherwise a board that is not full
    // has neither a pending queen nor a square in the next slot.
    void CheckBetweenEvents()
    {
        EXPECT_FALSE(game_.bBusy);
        ExpectButtons(true);
        EXPECT_EQ(view_.startCaption, game_.bStop ? "Weiter" : "Lösung");
        for (int i = 0; i <= kQueens; ++i) {
            EXPECT_TRUE(OnBoard(Slot(i)) || Slot(i) == kEmpty) << "slot " << i;
        }
        const int anzahl = game_.iAnzahl;
        if (game_.bStop) {
            // From one to seven counted queens, since the pending one comes on top and eight is
            // the full board.
            ASSERT_GE(anzahl, 1);
            ASSERT_LE(anzahl, kQueens - 1);
            EXPECT_EQ(Slot(anzahl), resumeSquare_) << "the resume square";
            EXPECT_TRUE(OnBoard(Pending()));
            EXPECT_TRUE(Peaceful(QueensOnBoard()));
        } else {
            ASSERT_GE(anzahl, 0);
            ASSERT_LE(anzahl, kQueens);
            EXPECT_TRUE(Peaceful(Slots(anzahl)));
            if (anzahl < kQueens) {
                EXPECT_EQ(Pending(), kEmpty);
                EXPECT_EQ(Slot(anzahl), kEmpty);
            } else {
                // On a full board the pending square may be left over from the search; then it has
                // to be that of the last queen.
                EXPECT_TRUE(Pending() == kEmpty || Pending() == Slot(kQueens - 1));
            }
        }
        // Counted queens are shown on their slots. In a stopped run the marker behind them shows
        // the pending queen, not the resume square in that slot, and the rest are parked.
        for (int i = 0; i < kQueens; ++i) {
            MarkerPlace expected = Parked(i);
            if (i < anzahl) {
                expected = MarkerOn(Slot(i));
            } else if (i == anzahl && game_.bStop) {
                expected = MarkerOn(Pending());
            } else {
                EXPECT_EQ(Slot(i), kEmpty) << "slot " << i;
            }
            EXPECT_EQ(view_.marker.at(i), expected) << "marker " << i;
        }
    }

    std::mt19937 random_;
    // Only a reference: the list belongs to the test and has to outlive the player.
    const std::vector<std::vector<RowColumn>>& solutions_;
    RecordingView view_;
    // Refers to view_, so it has to stay declared after it.
    Game game_{view_};
    int inputEvery_ = 0;
    // Where a stopped run has to go on; set by a stop, by a queen placed by hand and by GoToStep.
    RowColumn resumeSquare_ = kEmpty;
    // The numbers handed out since the current run began.
    std::vector<double> draws_;
    // Squares that the next draws have to hit, used up from the front.
    std::deque<int> plannedDraws_;
    int searchAnzahl_ = 0;
    // The queens at the start of the run; they stay the same through stops and resumptions.
    std::vector<RowColumn> runFirstQueens_;
    bool stopClicked_ = false;
    bool checkVisible_ = false;
};

// A variable that is set but holds no number counts as 0, since atol returns that.
long FromEnvironment(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atol(value) : fallback;
}

TEST(RandomPlay, NoSequenceOfInputBreaksTheGame)
{
    // No seed in the environment gives -1, and then the seeds 1 to `sequences` run; a seed of 0 or
    // more narrows the range to that one.
    const long only = FromEnvironment("VELMAR_PLAY_SEED", -1);
    const long sequences = FromEnvironment("VELMAR_PLAY_SEQUENCES", 3000);
    const long first = only >= 0 ? only : 1;
    const long last = only >= 0 ? only : sequences;
    // Worked out once and shared, as it is the same for each player.
    const std::vector<std::vector<RowColumn>> solutions = SolutionsByPermutation();
    for (long seed = first; seed <= last && !::testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("replay with VELMAR_PLAY_SEED=" + std::to_string(seed));
        // Forty inputs between events; what arrives during searches comes on top and does not
        // count.
        RandomPlayer(static_cast<std::uint32_t>(seed), solutions).Play(40);
    }
}

}  // namespace
}  // namespace velmar::testing
