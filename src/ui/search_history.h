#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_state.h"
#include "catalogue.h"
#include "run_steps.h"
#include "tempo.h"

// The Suchverlauf: what the search does and why, as every front end shows
// it, made from the game's record of its run.
namespace velmar::ui {

inline constexpr std::string_view kHistoryTitle = "Suchverlauf";

// The lines of the search's pseudocode, by what they do.
enum class CodeLine : std::uint8_t {
    Start,
    Pass,
    RowTaken,
    Test,
    Compare,
    Place,
    NextRow,
    Backtrack,
    LastSquare,
    Limit,
    Events,
    Solved,
};

struct PseudocodeLine {
    CodeLine line;
    std::string_view text;
};

// The search in German pseudocode, one line each, as the game runs it; every
// line is what some Teilschritt does.
inline constexpr std::array kPseudocode = {
    PseudocodeLine{CodeLine::Start,
                   "Lösung: ab den Damen auf dem Brett; auf leerem Brett Zufallsstart für Dame 1 und 2"},
    PseudocodeLine{CodeLine::Pass, "solange keine acht Damen stehen: Dame q sucht ein Feld, ab ihrem Feld"},
    PseudocodeLine{CodeLine::RowTaken, "  hält eine frühere Dame die Zeile: die ganze Zeile überspringen"},
    PseudocodeLine{CodeLine::Test, "  sonst für jedes Feld der Zeile, ab der Spalte: Angriffstest"},
    PseudocodeLine{CodeLine::Compare,
                   "    Vergleich mit den früheren Damen, bis eine es über Spalte oder Diagonale angreift"},
    PseudocodeLine{CodeLine::Place, "    greift keine an: Dame q dorthin, q := q + 1, ab Zeile 1, Spalte 1"},
    PseudocodeLine{CodeLine::NextRow, "  kein Feld der Zeile frei: die nächste Zeile, ab Spalte 1"},
    PseudocodeLine{CodeLine::Backtrack,
                   "  nach Zeile 8 Rückschritt: Dame q neben das Brett, Dame q - 1 rückt ein Feld weiter"},
    PseudocodeLine{CodeLine::LastSquare,
                   "    steht Dame q - 1 auf Zeile 8, Spalte 8: auch sie neben das Brett, Dame q - 2 rückt"},
    PseudocodeLine{CodeLine::Limit, "    müsste Dame 1 rücken: Grenze der Suche, Ende ohne Lösung"},
    PseudocodeLine{CodeLine::Events,
                   "  nach jeder Ebene des Rückschritts Ereignisse verarbeiten; nach \"Stop\" aufhören"},
    PseudocodeLine{CodeLine::Solved, "acht Damen stehen: Lösung"},
};

constexpr bool LinesInOrder()
{
    for (std::size_t i = 0; i < kPseudocode.size(); ++i) {
        if (static_cast<std::size_t>(kPseudocode[i].line) != i) {
            return false;
        }
    }
    return true;
}
static_assert(LinesInOrder(), "a line's place in the list is its name");

// The Suchverlauf's parts and controls, as every front end names them.
struct HistoryWords {
    std::string_view counters = "Zähler";
    std::string_view runColumn = "Lauf";
    std::string_view sinceNeuColumn = "seit Neu";
    std::string_view stack = "Damen der Suche";
    std::string_view code = "Die Suche in Pseudocode";
    std::string_view why = "Warum";
    std::string_view smallBoard = "Kleines Brett";
    std::string_view stepField = "Schritt";
    std::string_view goButton = "Gehe zu";
    std::string_view copyLog = "Protokoll kopieren";
    std::string_view saveLog = "Protokoll speichern";
    std::string_view savePicture = "Bild des Spiels speichern";
    std::string_view logFile = "suchverlauf.txt";
    std::string_view pictureFile = "velmar.png";
    // The step controls; "&" marks the letter that Alt takes there.
    std::string_view stepForward = "Schritt &vor";
    std::string_view stepBack = "Schritt &zurück";
    std::string_view subStepForward = "&Teilschritt vor";
    std::string_view subStepBack = "Te&ilschritt zurück";
    std::string_view runEnd = "&Ende des Laufs";
    std::string_view endValue = "Ende";  // the step field at the run's end
    std::string_view slider = "Der Lauf, von Schritt 0 bis zum Ende";
    std::string_view position = "Stand";
    std::string_view recent = "Die letzten Schritte";
    std::string_view logWithSubSteps = "Protokoll &mit Teilschritten";  // a check box beside the log's buttons
    std::string_view logCopied = "Das Protokoll ist in der Zwischenablage.";
    std::string_view savePictureOfBoth = "&Bild beider Fenster speichern";
    std::string_view copyLink = "&Link kopieren";
    std::string_view linkCopied = "Der Link zu diesem Stand ist in der Zwischenablage.";
    // The names above, as labels and buttons give them, with the letter Alt takes.
    std::string_view stepFieldLabel = "&Schritt";
    std::string_view goButtonLabel = "&Gehe zu";
    std::string_view countersLabel = "Zä&hler";
    std::string_view stackLabel = "&Damen der Suche";
    std::string_view codeLabel = "Die Su&che in Pseudocode";
    std::string_view whyLabel = "&Warum";
    std::string_view recentLabel = "Die &letzten Schritte";
    std::string_view copyLogLabel = "Protokoll &kopieren";
    std::string_view saveLogLabel = "Protokoll s&peichern";
};
inline constexpr HistoryWords kHistoryWords{};

// No run goes further: the step field takes nothing higher.
inline constexpr std::int64_t kHighestStep = 999'999;

struct CounterRow {
    std::string name;
    std::int64_t run;
    std::int64_t sinceNeu;
};

// How a square of the window's small board is marked besides its queen.
enum class CellMark : std::uint8_t {
    None,
    Tried,     // the square the last test was about
    Attacker,  // the queen that attacks it
    Line,      // between the two, along the line of the attack
    Next,      // where the pending queen goes on from
};

struct Cell {
    std::int16_t dame = kNone;  // the queen standing here, from 0
    CellMark mark = CellMark::None;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Everything the Suchverlauf shows at one moment.
struct HistoryPage {
    std::string state;   // how the run stands: running, stopped, solved...
    std::string notice;  // why the last step asked for could not be gone to
    std::array<CounterRow, 7> counters;
    std::vector<std::string> stack;  // a line for each queen from queen 0 up to the current one
    std::size_t codeLine = 0;        // in kPseudocode
    std::string why;                 // the reason for what the search or the player last did
    std::string tried;               // the square last tested, and who attacks it
    std::array<Cell, kSquares> board;
    std::int64_t step = 0;
    // Where in the run the Suchverlauf stands: "Schritt 284", "Schritt 284, Teilschritt 3 von 40", "Ende des Laufs".
    std::string position;
    std::size_t subStep = 0;               // 0: the step itself
    std::size_t subSteps = 0;              // of the step, the step itself counted: 1 when there is nothing to walk
    std::optional<std::int64_t> lastStep;  // while known, for a slider over the run
    bool atEnd = false;
    std::vector<std::string> recent;  // the last few backtracking steps, with their reasons, the newest first
    std::string heard;  // what a screen reader hears when the page is announced: the reason and the notice
};

// The Suchverlauf at the game's step, `subStep` Teilschritte into it.
HistoryPage DescribeHistory(const Game& game, const Texts& texts, std::string_view notice = {},
                            std::size_t subStep = 0);

// The counters' names, in their order, for a window that makes room for them.
std::vector<std::string> CounterNames(const Texts& texts);

// The small board for the ear: "Dame 1 auf Zeile 6, Spalte 3; Dame 2 auf ...", or "keine Dame".
std::string SmallBoardWords(const Texts& texts, const std::array<Cell, kSquares>& board);

// Why the game could not go to a step, in words; empty for Done.
std::string StepChoiceText(const Texts& texts, StepChoice choice);
// Each of those words, for a window that keeps room for the longest.
std::vector<std::string> EveryStepNotice(const Texts& texts);

struct LogOptions {
    Tempo tempo = kStartTempo;  // for the header
    bool subSteps = false;      // a line for every Teilschritt too
};

// The run's log, for a lesson: a header (Velmar, its version, the start
// queens, the tempo), a line for each start, queen placed by hand or by the
// search, backtracking step and the end, with step, action, queen, square and
// reason, tab-separated, and the run's counters at the end. UTF-8 with LF: a
// front end writes it as its platform expects.
std::string StepLog(const Game& game, const Texts& texts, const LogOptions& options = {});

// The picture of both windows at this moment: "velmar-schritt-284.png",
// "velmar-schritt-284-teilschritt-3.png", "velmar-ende.png".
std::string PictureFileName(const Texts& texts, const HistoryPage& page);

// A Suchverlauf that is open follows a search at "Langsam" and "Mittel" at
// every step and at "Schnell" once a frame, as the board does; at "Sofort"
// only when the run has ended.
constexpr bool FollowsTheSearch(Tempo tempo, bool searchRuns)
{
    return tempo != Tempo::Sofort || !searchRuns;
}

// The reason reaches a screen reader at "Langsam" and between searches
// (stepping); faster, it would drown every other word.
constexpr bool AnnouncesTheReason(Tempo tempo, bool searchRuns)
{
    return tempo == Tempo::Langsam || !searchRuns;
}

}  // namespace velmar::ui
