#pragma once

#include <cstddef>
#include <string>

#include "board_state.h"
#include "pacer.h"
#include "search_history.h"
#include "textbook_lesson.h"

namespace velmar::ui {

// What a front end's Suchverlauf window does.
class HistoryPort {
public:
    virtual void ShowHistoryWindow(bool open) = 0;
    // `announce`: a screen reader is to hear the page's words, page.heard.
    virtual void ShowHistoryPage(const HistoryPage& page, bool announce) = 0;
    // A textbook search chosen instead: its pane. While `view.playing`, the
    // front end calls HistoryPanel::TickLesson at every frame.
    virtual void ShowLessonView(const LessonView& view, bool announce) = 0;

protected:
    ~HistoryPort() = default;
};

// The Suchverlauf as every front end shows it: whether it is open, the
// notice of the last step asked for, the Teilschritt it stands at, how often
// it follows a running search, and what a screen reader last heard of it.
class HistoryPanel {
public:
    HistoryPanel(Game& game, const Texts& texts, const Pacer& pacer, const PaceClock& clock, HistoryPort& port)
        : game_(game), texts_(texts), pacer_(pacer), clock_(clock), port_(port), lesson_(texts, pacer, clock)
    {}

    bool IsOpen() const { return open_; }
    void SetOpen(bool open);
    // Why the last step asked for could not be gone to; empty when it could.
    void SetNotice(std::string notice) { notice_ = std::move(notice); }
    // How many Teilschritte into the game's step it stands.
    std::size_t subStep() const { return subStep_; }
    void SetSubStep(std::size_t subStep) { subStep_ = subStep; }

    // Shows the game as it stands, when open.
    void Refresh();
    // The board has been shown: during a search, at "Langsam" and "Mittel"
    // at every step, at "Schnell" once a frame, at "Sofort" only at its end.
    void FollowBoard();

    // The textbook search the Suchverlauf shows instead of Velmar's, when one is chosen.
    TextbookLesson& lesson() { return lesson_; }
    const TextbookLesson& lesson() const { return lesson_; }
    // A frame while the textbook search plays; false once it has stopped.
    bool TickLesson();

private:
    void ShowLesson();

    Game& game_;
    const Texts& texts_;
    const Pacer& pacer_;
    const PaceClock& clock_;
    HistoryPort& port_;
    bool open_ = false;
    std::string notice_;
    std::size_t subStep_ = 0;
    std::string heard_;  // the last words a screen reader was given
    PaceClock::TimePoint shownAt_{};
    TextbookLesson lesson_;
};

}  // namespace velmar::ui
