#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "command_table.h"
#include "moment_link.h"
#include "pacer.h"
#include "search_tree.h"
#include "small_board.h"
#include "tempo.h"
#include "textbook_history.h"

// A textbook search in the Suchverlauf, for a lesson: which search on which
// N, its run, the moment shown, its playing at the tempo, its tree and its
// comparison. The Suchverlauf shows it instead of Velmar's search when the
// learner chooses one; it never touches the main window's game.
namespace velmar::ui {

// The Suchverlauf's choice of search, in the order it offers them.
enum class HistorySearch : std::uint8_t { Velmar, Rows, ForwardChecking };

inline constexpr std::array<std::string_view, 3> kSearchNames = {"Velmars Suche", "Eine Dame je Zeile",
                                                                 "Mit Vorausschau"};

struct LessonChoice {
    HistorySearch search = HistorySearch::Velmar;
    int n = kStartSize;
    bool all = false;  // all solutions, or to the first
    friend bool operator==(const LessonChoice&, const LessonChoice&) = default;
};

// What a learner does to a textbook search, by button, key or tree.
enum class LessonAction : std::uint8_t {
    Solve,  // "Lösung"/"Weiter": plays from the moment shown at the tempo; at "Sofort" to the end
    Stop,
    StepForward,
    StepBack,
    SubStepForward,
    SubStepBack,
    RunEnd,
    TreeParent,  // the tree's arrow keys: up, down, left, right
    TreeFirstChild,
    TreePreviousSibling,
    TreeNextSibling,
    ZoomIn,
    ZoomOut,
    Follow,  // the tree's view follows the current node again
};

// The keys of the textbook pane, as Velmar's search has them in the main
// window; the help names them.
struct LessonKey {
    Shortcut shortcut;
    LessonAction action;
    std::string_view help;
};
inline constexpr std::array kLessonKeys = {
    LessonKey{{Key::E}, LessonAction::StepForward, "ein Schritt der Suche vor"},
    LessonKey{{Key::E, false, true}, LessonAction::StepBack, "ein Schritt zurück"},
    LessonKey{{Key::Period}, LessonAction::SubStepForward, "ein Teilschritt vor"},
    LessonKey{{Key::Comma}, LessonAction::SubStepBack, "ein Teilschritt zurück"},
    LessonKey{{Key::Escape}, LessonAction::Stop, "Stop"},
};
std::optional<LessonAction> LessonKeyAction(Key key, bool shift);
// The tree's arrows walk it, Plus and Minus zoom it, Pos1 has it follow the current node again.
enum class TreeKey : std::uint8_t { Up, Down, Left, Right, Home, Plus, Minus };
LessonAction TreeKeyAction(TreeKey key);

// The pane's words and file names, as every front end names them; "&" marks
// the letter that Alt takes.
struct LessonWords {
    std::string_view searchLabel = "Such&e";
    std::string_view sizeLabel = "&N";
    std::string_view all = "&alle Lösungen";
    std::string_view solve = "Lösung";
    std::string_view resume = "Weiter";
    std::string_view stop = "Stop";
    std::string_view board = "Brett der Lehrbuchsuche";
    std::string_view tree = "Suchbaum";
    std::string_view treeLabel = "Such&baum";
    std::string_view zoomIn = "Baum vergrößern";
    std::string_view zoomOut = "Baum verkleinern";
    std::string_view stack = "Aufrufe von Setze";
    std::string_view stackLabel = "Aufrufe von Set&ze";
    std::string_view comparison = "Vergleich der Suchen";
    std::string_view comparisonLabel = "Ver&gleich der Suchen";
    std::string_view saveGif = "Als &GIF speichern";
    std::string_view gifWithTree = "mit Bau&m";
    std::string_view saveTree = "Baum als Bil&d speichern";
};
inline constexpr LessonWords kLessonWords{};

// How a textbook run plays: a step every so often, at "Langsam" a
// Teilschritt, so that the pseudocode can be read along.
struct LessonPace {
    Tempo tempo;
    std::chrono::microseconds every;
    bool subSteps;
};
inline constexpr std::array kLessonPaces = {
    LessonPace{Tempo::Sofort, std::chrono::microseconds(0), false},
    LessonPace{Tempo::Schnell, std::chrono::microseconds(1'000), false},
    LessonPace{Tempo::Mittel, std::chrono::microseconds(50'000), false},
    LessonPace{Tempo::Langsam, std::chrono::microseconds(250'000), true},
};

// Everything the textbook pane shows at one moment.
struct LessonView {
    LessonChoice choice;
    TextbookPage page;
    std::string notice;  // why the last step asked for could not be gone to, or a link's mistake
    std::vector<Shape> board;
    int boardSize = 0;  // pixels at 100 %, both ways
    bool playing = false;
    bool canSolve = false;  // not playing, and not at the run's end
    std::string solveCaption;
    std::string treeWords;  // the tree's current node and path, for a screen reader
    ComparisonHeadings headings;
    std::vector<ComparisonRow> comparison;
    std::string link;         // for the page: "suche=zeilen&n=8&alle&schritt=40"
    std::string commandLine;  // for the desktop: "velmar --suche zeilen --n 8 --alle --schritt 40"
    std::string heard;        // what a screen reader hears when the view is announced
};

inline constexpr Colour kStruckColour = 0x00A0A0A0;   // grey: forward checking struck it
inline constexpr Colour kEmptiedColour = 0x008080E0;  // reddish grey: its row has no square left

// The board of a textbook page, N × N, in as many pixels as Velmar's small board.
std::vector<Shape> TextbookBoardShapes(const TextbookPage& page);
int TextbookBoardSize(int n);

// The tree as an SVG picture, as it is drawn.
std::string TreeSvg(const TreeShapes& shapes);

// A GIF of the run for a slide: the steps it shows, from step 0 to the run's
// end, and how long each stays. A long run shows every so many steps, its
// first and its end always.
struct GifPlan {
    std::vector<std::int64_t> steps;  // past the last step: the run's end
    int delayCentiseconds = 0;        // of each picture but the last
    int lastDelayCentiseconds = 0;
};
inline constexpr std::size_t kGifMostPictures = 400;
GifPlan PlanGif(const textbook::TextbookRun& run);
// "velmar-zeilen-8-alle.gif"; the search as the links name it.
std::string GifFileName(const Texts& texts, const textbook::Problem& problem);
// "velmar-baum-zeilen-8-alle.svg".
std::string TreeFileName(const Texts& texts, const textbook::Problem& problem);
// "velmar-zeilen-8-alle.txt".
std::string TextbookLogFileName(const Texts& texts, const textbook::Problem& problem);

class TextbookLesson {
public:
    TextbookLesson(const Texts& texts, const Pacer& pacer, const PaceClock& clock)
        : texts_(texts), pacer_(pacer), clock_(clock)
    {}

    const LessonChoice& choice() const { return choice_; }
    // A textbook search is chosen: the Suchverlauf shows it.
    bool Active() const { return choice_.search != HistorySearch::Velmar; }
    // Another search, N or goal: a new run, at step 0, not playing.
    void Choose(const LessonChoice& choice);
    // A link's moment: its search at its step; the reason when the step is past the run.
    void Open(const TextbookMoment& moment);
    void SetNotice(std::string notice) { notice_ = std::move(notice); }

    // False when the action cannot be had now, with the reason as the notice.
    bool Do(LessonAction action);
    void GoTo(std::int64_t step);  // past the last: the run's end
    void ScrollTree(int pixels) { tree().ScrollBy(pixels); }

    // While playing, the front end calls this at every frame; true when the
    // moment shown has moved.
    bool Tick();
    bool playing() const { return playing_; }

    // The run and its tree, while a textbook search is chosen.
    const textbook::TextbookRun& run() const { return *run_; }
    SearchTreeView& tree() { return *tree_; }
    const SearchTreeView& tree() const { return *tree_; }
    std::int64_t step() const { return step_; }
    bool atEnd() const { return step_ > run_->lastStep(); }
    std::size_t subStep() const { return subStep_; }

    LessonView View();
    std::string Log(bool subSteps) const { return TextbookLog(*run_, texts_, subSteps); }

private:
    void MakeRun();
    void Show(std::int64_t step, std::size_t subStep);
    bool Advance(int direction, bool bySubSteps);
    bool TreeTo(std::optional<std::int64_t> step);
    bool Refuse(std::string_view why);
    const LessonPace& Pace() const;

    const Texts& texts_;
    const Pacer& pacer_;
    const PaceClock& clock_;
    LessonChoice choice_;
    std::unique_ptr<textbook::TextbookRun> run_;
    std::unique_ptr<SearchTreeView> tree_;
    ComparisonCache comparison_;
    std::int64_t step_ = 0;
    std::size_t subStep_ = 0;
    std::string notice_;
    bool playing_ = false;
    PaceClock::TimePoint movedAt_{};
};

}  // namespace velmar::ui
