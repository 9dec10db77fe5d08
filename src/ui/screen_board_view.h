#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "board_state.h"
#include "board_view.h"
#include "catalogue.h"
#include "clock_random.h"
#include "history_panel.h"
#include "layout.h"
#include "pacer.h"
#include "pending_board.h"
#include "search_history.h"

namespace velmar::ui {

// The board view of a real window, the same in every front end, and the game
// shown in it: the markers' moves wait until the board is shown, a square,
// the status text or a button reaches the toolkit only when it changes, the
// search is paced to its tempo, and the random numbers are seeded from the
// clock, or from a test's seed. A front end adds its painting and its way of
// scheduling.
class ScreenBoardView : public BoardView, private PacedWindow, protected HistoryPort {
public:
    ScreenBoardView(PaceClock& clock, BoardPainter& painter);
    ScreenBoardView(const ScreenBoardView&) = delete;
    ScreenBoardView& operator=(const ScreenBoardView&) = delete;

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    Pacer& pacer() { return pacer_; }
    const Pacer& pacer() const { return pacer_; }
    bool IsButtonEnabled(Control button) const { return enabled_.at(static_cast<std::size_t>(button)); }
    bool IsInfoOpen() const { return infoOpen_; }
    // The board on the screen catches up with the game, and an open
    // Suchverlauf with it as far as it follows the search.
    void ShowBoard() final;
    // What the front end runs for ScheduleShowBoard. During a search it waits
    // for the search's end, when the input that ran it returns: meanwhile the
    // pacer shows the board at the search's frames, and a show at every step
    // would cost a paced search its pace. Tells whether it showed the board.
    bool ShowScheduledBoard();

    // The texts in the language shown. Choosing another shows every text of
    // the game in it at once: the status line and the start button's caption
    // here, the rest in the front end's ShowLanguage.
    const Texts& texts() const { return texts_; }
    void SetLanguage(Language language);

    // The Suchverlauf beside the window.
    HistoryPanel& history() { return history_; }
    const HistoryPanel& history() const { return history_; }
    // A test's seed for every random start, instead of the clock.
    void FixRandomSeed(std::optional<std::uint64_t> seed) { random_.FixSeed(seed); }

    void SetSquareColour(std::int16_t iField, Colour colour) final;
    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left) final;
    void MarkerToFront(std::int16_t iDame) final;
    void SetStatusText(std::string_view text) final;
    void SetButtonEnabled(Control button, bool enabled) final;
    void SetStartCaption(std::string_view caption) final;
    bool IsCheckButtonVisible() const final { return checkButtonVisible_; }
    void SetCheckButtonVisible(bool visible) final;
    void ProcessPendingEvents() final;
    void ShowInfoDialog() final;
    void SeedRandom() final { random_.Seed(); }
    double NextRandom() final { return random_.Next(); }

protected:
    // What the toolkit does with a change.
    virtual void ShowStatusText(std::string_view text) = 0;
    virtual void ShowButtonEnabled(Control button, bool enabled) = 0;
    virtual void ShowStartCaption(std::string_view caption) = 0;
    // Every other text of every open window, in the language of texts().
    virtual void ShowLanguage() = 0;
    virtual void ShowCheckButton(bool visible) = 0;
    // Runs ShowBoard once the running handler has returned, if nothing shows the board before.
    virtual void ScheduleShowBoard() = 0;
    // After the markers have caught up: what the toolkit must do to have the board on the screen now.
    virtual void PaintBoardNow() {}
    // Shows the info dialog and returns when it has been closed.
    virtual void RunInfoDialog() = 0;

private:
    bool SearchInterrupted() const final { return velmar::SearchInterrupted(game_); }
    void ScheduleOnce();

    Texts texts_;
    PaceClock& clock_;
    Pacer pacer_;
    PendingBoard record_;
    bool showScheduled_ = false;
    std::string statusText_;  // as the game wrote it
    std::string startCaption_{layout::LayoutOf(Control::cmdStart).caption};
    std::array<bool, layout::kControls.size()> enabled_{};  // by Control
    bool checkButtonVisible_ = false;
    bool infoOpen_ = false;
    ClockSeededRandom random_;
    Game game_{*this};
    HistoryPanel history_{game_, texts_, pacer_, clock_, *this};
};

}  // namespace velmar::ui
