#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board_state.h"
#include "catalogue.h"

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

// Places the moment's queens by hand and takes the game to its step, at once.
// When that cannot be, the reason in words, and the game as it was loaded.
std::string OpenMoment(Game& game, const Texts& texts, const Moment& moment);

// Where the game stands, as a link's words: "damen=11,25&schritt=284";
// empty when no link leads there, with no run from the queens on the board
// or with queens placed by hand into it.
std::string MomentQuery(const Game& game);

}  // namespace velmar::ui
