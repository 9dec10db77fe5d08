#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board_state.h"
#include "catalogue.h"
#include "textbook_search.h"

// A link to a moment of a run, for a lesson: the queens placed by hand, and
// the run stopped after a step or at its end. On the desktop it is
// "--damen 11,25 --schritt 284", on the page "?damen=11,25&schritt=284".
namespace velmar::ui {

struct Moment {
    Lineup queens;
    std::optional<std::int64_t> step;  // none: the queens only
    bool atEnd = false;                // the step is the run's end
    friend bool operator==(const Moment&, const Moment&) = default;
};

inline constexpr std::string_view kEndWord = "ende";

// "11,25": a queen each, row and column from 1. The reason in words when the
// text is no such list.
std::optional<Lineup> ReadQueens(const Texts& texts, std::string_view text, std::string& why);
// "284", or "ende" for the run's end, into the moment; the reason when it is neither.
bool ReadStep(const Texts& texts, std::string_view text, Moment& moment, std::string& why);

// The moment a link's two values lead to: the queens, and the run's step if
// one is given. A step needs the queens the run begins with. The reason in
// words when they lead to none.
std::optional<Moment> ReadMoment(const Texts& texts, const std::optional<std::string>& queens,
                                 const std::optional<std::string>& step, std::string& why);

// A moment of a textbook search's run, for the Suchverlauf's own board:
// "--suche zeilen --n 8 --alle --schritt 40", "?suche=zeilen&n=8&alle&schritt=40".
struct TextbookMoment {
    textbook::Problem problem;         // without --alle, to the first solution
    std::optional<std::int64_t> step;  // none: step 0, the empty board
    bool atEnd = false;
    friend bool operator==(const TextbookMoment& a, const TextbookMoment& b)
    {
        return a.problem.n == b.problem.n && a.problem.strategy == b.problem.strategy &&
               a.problem.goal == b.problem.goal && a.step == b.step && a.atEnd == b.atEnd;
    }
};

inline constexpr std::string_view kRowsWord = "zeilen";
inline constexpr std::string_view kForwardCheckingWord = "vorausschau";
inline constexpr int kStartSize = 8;

// "zeilen" or "vorausschau"; the reason when it is neither.
std::optional<textbook::Strategy> ReadSearch(const Texts& texts, std::string_view text, std::string& why);
// N from 4 to 12; the reason when the text is no such number.
std::optional<int> ReadSize(const Texts& texts, std::string_view text, std::string& why);
// "40", or "ende" for the run's end, into the moment; the reason when it is neither.
bool ReadStep(const Texts& texts, std::string_view text, TextbookMoment& moment, std::string& why);

// The moment a textbook link's values lead to: the search, its N (8 when
// none is given), all solutions or the first, and the step if one is given.
// The reason in words when they lead to none.
std::optional<TextbookMoment> ReadTextbookMoment(const Texts& texts, std::string_view search,
                                                 const std::optional<std::string>& n, bool all,
                                                 const std::optional<std::string>& step, std::string& why);

// Why an address's words of a link go not together, in the page's words:
// damen with suche, or n and alle without suche; empty when they do.
std::string AddressMismatch(const Texts& texts, bool queens, bool search, bool sizeOrAll);

// The step of the run that the moment stands at, for DescribeTextbook: past
// the last one for the run's end. A step the run does not reach is its end,
// with the reason in words.
std::int64_t TextbookStep(const Texts& texts, const textbook::TextbookRun& run, const TextbookMoment& moment,
                          std::string& why);

// Where a textbook run stands, as a link's words: "suche=zeilen&n=8&alle&schritt=40".
std::string TextbookQuery(const textbook::TextbookRun& run, std::int64_t step);
// The same as the desktop's command line: "velmar --suche zeilen --n 8 --alle --schritt 40".
std::string TextbookCommandLine(const textbook::TextbookRun& run, std::int64_t step);

// Places the moment's queens by hand and takes the game to its step, at once.
// When that cannot be, the reason in words, and the game as it was loaded.
std::string OpenMoment(Game& game, const Texts& texts, const Moment& moment);

// Where the game stands, as a link's words: "damen=11,25&schritt=284";
// empty when no link leads there, with no run from the queens on the board
// or with queens placed by hand into it.
std::string MomentQuery(const Game& game);

}  // namespace velmar::ui
