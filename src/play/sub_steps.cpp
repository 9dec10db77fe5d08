#include "sub_steps.h"

#include <cassert>
#include <cstdlib>
#include <optional>
#include <utility>

#include "board_state.h"
#include "run_steps.h"
#include "silent_view.h"
#include "solver.h"

namespace velmar {
namespace {

constexpr std::int16_t kLimitReached = -1;

// The search again, one square and one comparison at a time, on a board of
// its own: the same course as the solver's, which tests a whole row at once.
class Tracer {
public:
    explicit Tracer(const Game& game) : counts_(game.record.run), dame_(game.iAnzahl)
    {
        for (std::int16_t i = 0; i < kQueens; ++i) {
            zeile_[i] = game.DameZeile[i];
            spalte_[i] = game.DameSpalte[i];
            markers_[i] = i < game.iAnzahl ? static_cast<std::int8_t>(FeldOf(zeile_[i], spalte_[i])) : -1;
        }
        if (game.bStop) {
            zeileAt_ = zeile_[dame_];
            spalteAt_ = spalte_[dame_];
            if (game.iLastZeile != kNone) {
                markers_[dame_] = static_cast<std::int8_t>(FeldOf(game.iLastZeile, game.iLastSpalte));
            }
        }
    }

    std::vector<SubStep> Run()
    {
        assert(dame_ >= 1 && dame_ < kQueens);
        Emit(SubStepKind::Pass, dame_, FeldOf(zeileAt_, spalteAt_));
        for (;;) {
            if (PlaceInRow()) {
                zeileAt_ = 0;
                if (++dame_ == kQueens) {
                    ++counts_.solutions;
                    Emit(SubStepKind::Solved, kNone, kNone);
                    return std::move(steps_);
                }
                Emit(SubStepKind::Pass, dame_, FeldOf(0, 0));
            } else if (++zeileAt_ < kBoardSize) {
                if (!RowHolder(zeileAt_ - 1).has_value()) {
                    Emit(SubStepKind::NextRow, dame_, FeldOf(zeileAt_, 0));
                }
            } else {
                zeileAt_ = 0;
                ++counts_.backtrackingSteps;
                Backtrack(dame_, SubStepKind::Fail);
                return std::move(steps_);
            }
        }
    }

private:
    std::optional<std::int16_t> RowHolder(std::int16_t zeile) const
    {
        for (std::int16_t i = 0; i < dame_; ++i) {
            if (zeile_[i] == zeile) {
                return i;
            }
        }
        return std::nullopt;
    }

    bool PlaceInRow()
    {
        if (const auto holder = RowHolder(zeileAt_)) {
            Emit(SubStepKind::RowTaken, dame_, FeldOf(zeileAt_, spalteAt_), *holder);
            return false;
        }
        for (; spalteAt_ < kBoardSize; ++spalteAt_) {
            if (TestSquare(FeldOf(zeileAt_, spalteAt_))) {
                Place(FeldOf(zeileAt_, spalteAt_));
                spalteAt_ = 0;
                return true;
            }
        }
        spalteAt_ = 0;
        return false;
    }

    // The square meets the earlier queens in slot order until one attacks it.
    bool TestSquare(std::int16_t square)
    {
        ++counts_.squaresTried;
        Emit(SubStepKind::Test, dame_, square);
        for (std::int16_t i = 0; i < dame_; ++i) {
            ++counts_.attackTests;
            const Attack attack = AttackBy(i, square);
            Emit(SubStepKind::Compare, dame_, square, i, attack);
            if (attack.dame != kNone) {
                return false;
            }
        }
        return true;
    }

    Attack AttackBy(std::int16_t i, std::int16_t square) const
    {
        const std::int16_t from = FeldOf(zeile_[i], spalte_[i]);
        if (spalte_[i] == SpalteOf(square)) {
            return {i, AttackLine::Spalte, from};
        }
        if (std::abs(zeile_[i] - ZeileOf(square)) == std::abs(spalte_[i] - SpalteOf(square))) {
            return {i, AttackLine::Diagonale, from};
        }
        return {};
    }

    void Place(std::int16_t square)
    {
        zeile_[dame_] = ZeileOf(square);
        spalte_[dame_] = SpalteOf(square);
        markers_[dame_] = static_cast<std::int8_t>(square);
        ++counts_.queensPlaced;
        Emit(SubStepKind::Place, dame_, square);
    }

    // The backtracking step's levels: the failed queen beside the board, and
    // the one before it moved on, or that one beside the board too when it
    // stood on the last square.
    std::int16_t Backtrack(std::int16_t k, SubStepKind kind)
    {
        if (k == 1) {
            Emit(SubStepKind::Limit, 1, kNone);
            return kLimitReached;
        }
        markers_[k] = -1;
        zeile_[k] = kNone;
        spalte_[k] = kNone;
        Emit(kind, k, kNone);
        const auto p = static_cast<std::int16_t>(k - 1);
        std::int16_t result = p;
        if (zeile_[p] == kLastRow && spalte_[p] == kLastColumn) {
            result = Backtrack(p, SubStepKind::LastSquare);
            if (result == kLimitReached) {
                return result;
            }
        } else {
            const std::int16_t left = FeldOf(zeile_[p], spalte_[p]);
            const auto next = static_cast<std::int16_t>(left + 1);
            zeile_[p] = ZeileOf(next);
            spalte_[p] = SpalteOf(next);
            counts_.twoLevelSteps += kind == SubStepKind::LastSquare ? 1 : 0;
            Emit(SubStepKind::Advance, p, left);
        }
        ++counts_.eventProcessings;
        Emit(SubStepKind::Events, result, kNone);
        return result;
    }

    void Emit(SubStepKind kind, std::int16_t dame, std::int16_t square, std::int16_t other = kNone, Attack attack = {})
    {
        steps_.push_back({kind, dame, square, other, attack, markers_, counts_});
    }

    std::array<std::int16_t, kQueens> zeile_{};
    std::array<std::int16_t, kQueens> spalte_{};
    std::array<std::int8_t, kQueens> markers_{};
    SearchCounts counts_;
    std::int16_t dame_;
    std::int16_t zeileAt_ = 0;
    std::int16_t spalteAt_ = 0;
    std::vector<SubStep> steps_;
};

}  // namespace

std::vector<SubStep> SubStepsFrom(const Game& game)
{
    return Tracer(game).Run();
}

void WalkRun(const Game& game, const std::function<void(std::int64_t step, const SubStep&)>& visit)
{
    const std::vector<RunPart> parts = game.record.parts;
    const std::int64_t until = CurrentStep(game);
    const bool toTheEnd = AtRunEnd(game);
    SilentView silent;
    Game again(silent);
    Restore(again, SnapshotOf(game));
    again.record = game.record;
    if (GoToStep(again, 0) != StepChoice::Done) {
        return;
    }
    for (std::size_t part = 0; !AtRunEnd(again) && (toTheEnd || CurrentStep(again) < until);) {
        const std::int64_t step = CurrentStep(again);
        // Where queens were placed by hand into the stopped run, its next part begins.
        if (part + 1 < parts.size() && parts[part + 1].firstStep == step) {
            ++part;
            again.record.parts = parts;
            GoToStep(again, step);
        }
        for (const SubStep& subStep : SubStepsFrom(again)) {
            visit(step, subStep);
        }
        SingleStep(again);
    }
}

}  // namespace velmar
