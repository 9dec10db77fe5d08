#include "textbook_search.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <limits>

namespace velmar::textbook {
namespace {

Line LineBetween(int queenRow, int queenColumn, int row, int column)
{
    if (queenColumn == column) {
        return Line::Column;
    }
    return std::abs(queenColumn - column) == row - queenRow ? Line::Diagonal : Line::None;
}

RowSquares AllSquares(int n)
{
    return static_cast<RowSquares>((1U << n) - 1U);
}

// The squares a queen on (row, column) attacks in a later row.
RowSquares AttackedIn(int row, int column, int laterRow)
{
    const int distance = laterRow - row;
    std::uint32_t attacked = (1U << column) | (1U << (column + distance));
    if (column >= distance) {
        attacked |= 1U << (column - distance);
    }
    return static_cast<RowSquares>(attacked & 0xFFFFU);
}

// What a run tells the one who watches it. Placed answers whether the run
// stops there; every other call only tells.
struct QuietWatch {
    void Enter(int) {}
    void Test(int, int) {}
    void Compare(int, int, int, Line) {}
    void Struck(int, int) {}
    void Place(int, int) {}
    void Strike(int, int, RowSquares) {}
    void RowEmptied(int) {}
    void Call(int) {}
    void Solution(const StepState&) {}
    void TakeBack(int, int, bool) {}
    void Return(int) {}
    bool Placed(const StepState&) { return false; }
};

// The search as a loop that can stop after any placement and go on from
// there, or from a state given back to it: Setze(zeile)'s frames are the
// queens' columns, each frame trying the columns after its queen's.
class Machine {
public:
    Machine(const Problem& problem, const StepState& from) : problem_(problem), state_(from)
    {
        if (problem_.strategy == Strategy::ForwardChecking) {
            StrikeAgain();
        }
    }

    const StepState& state() const { return state_; }

    template <class Watch>
    void Run(Watch& watch)
    {
        if (problem_.strategy == Strategy::Rows) {
            RunAs<Strategy::Rows>(watch);
        } else {
            RunAs<Strategy::ForwardChecking>(watch);
        }
    }

private:
    // The strikes of the queens on the board, made again: the remaining
    // squares and what each queen struck, so that taking it back frees them.
    void StrikeAgain()
    {
        const Counts counts = state_.counts;
        state_.remaining.fill(0);
        for (int row = 0; row < problem_.n; ++row) {
            state_.remaining[row] = AllSquares(problem_.n);
        }
        state_.emptiedRow = kNoRow;
        QuietWatch quiet;
        for (int row = 0; row < state_.queens; ++row) {
            Strike(row, state_.columns[row], quiet);
        }
        state_.counts = counts;
    }

    template <Strategy S, class Watch>
    void RunAs(Watch& watch)
    {
        if (state_.finished) {
            return;
        }
        const int n = problem_.n;
        bool afterPlacement = state_.queens > 0;
        int row = state_.queens - 1;
        int column = 0;
        if (!afterPlacement) {
            row = 0;
            watch.Enter(0);
        }
        for (;;) {
            if (afterPlacement) {
                afterPlacement = false;
                if (S == Strategy::ForwardChecking && state_.emptiedRow != kNoRow) {
                    column = TakeBack<S>(row, watch) + 1;
                    continue;
                }
                watch.Call(row + 1);
                watch.Enter(row + 1);
                if (row + 1 == n) {
                    ++state_.counts.solutions;
                    watch.Solution(state_);
                    if (problem_.goal == Goal::First) {
                        ++state_.leavesBefore;  // the last node, which stays
                        state_.finished = true;
                        return;
                    }
                    column = TakeBack<S>(row, watch) + 1;
                    continue;
                }
                ++row;
                column = 0;
                continue;
            }
            if (column == n) {
                watch.Return(row);
                if (row == 0) {
                    state_.finished = true;
                    return;
                }
                --row;
                column = TakeBack<S>(row, watch) + 1;
                continue;
            }
            ++state_.counts.squaresTested;
            watch.Test(row, column);
            if (Free<S>(row, column, watch)) {
                Place<S>(row, column, watch);
                if (watch.Placed(state_)) {
                    return;
                }
                afterPlacement = true;
                continue;
            }
            ++column;
        }
    }

    template <Strategy S, class Watch>
    bool Free(int row, int column, Watch& watch)
    {
        if constexpr (S == Strategy::Rows) {
            for (int queenRow = 0; queenRow < row; ++queenRow) {
                ++state_.counts.comparisons;
                const Line line = LineBetween(queenRow, state_.columns[queenRow], row, column);
                watch.Compare(row, column, queenRow, line);
                if (line != Line::None) {
                    return false;
                }
            }
            return true;
        } else {
            if ((state_.remaining[row] >> column & 1U) == 0) {
                watch.Struck(row, column);
                return false;
            }
            return true;
        }
    }

    template <Strategy S, class Watch>
    void Place(int row, int column, Watch& watch)
    {
        state_.columns[row] = static_cast<std::int8_t>(column);
        state_.queens = row + 1;
        ++state_.counts.placements;
        state_.step = state_.counts.placements;
        state_.nodes[row] = state_.step;
        watch.Place(row, column);
        if constexpr (S == Strategy::ForwardChecking) {
            Strike(row, column, watch);
        }
    }

    // Strikes row by row and stops at a row it empties: the queen goes at once.
    template <class Watch>
    void Strike(int row, int column, Watch& watch)
    {
        for (int laterRow = row + 1; laterRow < problem_.n; ++laterRow) {
            const RowSquares hit = state_.remaining[laterRow] & AttackedIn(row, column, laterRow);
            struck_[row][laterRow] = hit;
            if (hit == 0) {
                continue;
            }
            state_.remaining[laterRow] = static_cast<RowSquares>(state_.remaining[laterRow] & ~hit);
            state_.counts.squaresStruck += std::popcount(hit);
            watch.Strike(row, laterRow, hit);
            if (state_.remaining[laterRow] == 0) {
                state_.emptiedRow = static_cast<std::int8_t>(laterRow);
                ++state_.counts.rowsEmptied;
                watch.RowEmptied(laterRow);
                for (int rest = laterRow + 1; rest < problem_.n; ++rest) {
                    struck_[row][rest] = 0;
                }
                return;
            }
        }
    }

    // Takes the queen of `row` back and gives its column, where its frame goes on.
    template <Strategy S, class Watch>
    int TakeBack(int row, Watch& watch)
    {
        const int column = state_.columns[row];
        if (state_.nodes[row] == state_.step) {
            ++state_.leavesBefore;  // nothing was placed under it
        }
        ++state_.counts.takeBacks;
        state_.queens = row;
        state_.columns[row] = 0;  // rows without a queen hold nothing, as a state made again from a checkpoint
        state_.nodes[row] = 0;
        const bool pruned = state_.emptiedRow != kNoRow;
        if constexpr (S == Strategy::ForwardChecking) {
            for (int laterRow = row + 1; laterRow < problem_.n; ++laterRow) {
                state_.remaining[laterRow] =
                    static_cast<RowSquares>(state_.remaining[laterRow] | struck_[row][laterRow]);
            }
            state_.emptiedRow = kNoRow;
        }
        watch.TakeBack(row, column, pruned);
        return column;
    }

    Problem problem_;
    StepState state_;
    std::array<std::array<RowSquares, kMaxSize>, kMaxSize> struck_{};  // [queen's row][later row]
};

StepState Start(const Problem& problem)
{
    assert(problem.n >= kMinSize && problem.n <= kMaxSize);
    StepState start;
    for (int row = 0; row < problem.n; ++row) {
        start.remaining[row] = AllSquares(problem.n);
    }
    return start;
}

struct VisitingWatch : QuietWatch {
    const SolutionVisitor& visit;
    int n;
    void Solution(const StepState& state)
    {
        if (visit) {
            visit(state.columns, n);
        }
    }
};

// Runs on to the placement `target`, or to the end.
struct StopAt : QuietWatch {
    std::int64_t target;
    bool Placed(const StepState& state) { return state.step >= target; }
};

}  // namespace

Counts Solve(const Problem& problem, const SolutionVisitor& visit)
{
    Machine machine(problem, Start(problem));
    VisitingWatch watch{{}, visit, problem.n};
    machine.Run(watch);
    return machine.state().counts;
}

namespace {

// Runs on until a placement in `row` or an earlier one, or past the placement `until`.
struct FindRow : QuietWatch {
    int row;
    std::int64_t until;
    std::int64_t found = -1;
    bool Placed(const StepState& state)
    {
        if (state.queens - 1 <= row) {
            found = state.step;
            return true;
        }
        return state.step >= until;
    }
};

// Writes down each Teilschritt with the counts after it, up to the next placement.
struct SubStepWatch {
    const StepState* state = nullptr;
    std::vector<SubStep> subSteps;

    void Add(SubStepKind kind, CodeLine code, int row, int column = kNoRow, int attackerRow = kNoRow,
             Line line = Line::None, RowSquares squares = 0)
    {
        subSteps.push_back({kind, static_cast<std::int8_t>(row), static_cast<std::int8_t>(column),
                            static_cast<std::int8_t>(attackerRow), line, squares, code, state->counts});
    }
    void Enter(int row) { Add(SubStepKind::Enter, CodeLine::Enter, row); }
    void Test(int row, int column) { Add(SubStepKind::Test, CodeLine::Loop, row, column); }
    void Compare(int row, int column, int queenRow, Line line)
    {
        Add(SubStepKind::Compare, line == Line::None ? CodeLine::EachQueen : CodeLine::Attacked, row, column, queenRow,
            line);
    }
    // The first queen that attacks the square struck it.
    void Struck(int row, int column)
    {
        for (int queenRow = 0; queenRow < row; ++queenRow) {
            const Line line = LineBetween(queenRow, state->columns[queenRow], row, column);
            if (line != Line::None) {
                Add(SubStepKind::Struck, CodeLine::Struck, row, column, queenRow, line);
                return;
            }
        }
        assert(false && "a struck square is attacked");
    }
    void Place(int row, int column) { Add(SubStepKind::Place, CodeLine::Place, row, column); }
    void Strike(int queenRow, int row, RowSquares squares)
    {
        Add(SubStepKind::Strike, CodeLine::Strike, row, state->columns[queenRow], queenRow, Line::None, squares);
    }
    void RowEmptied(int row) { Add(SubStepKind::RowEmptied, CodeLine::RowEmptied, row); }
    void Call(int row) { Add(SubStepKind::Call, CodeLine::Call, row); }
    void Solution(const StepState& at) { Add(SubStepKind::Solution, CodeLine::Solution, at.queens); }
    void TakeBack(int row, int column, bool pruned)
    {
        Add(SubStepKind::TakeBack, pruned ? CodeLine::RowEmptied : CodeLine::TakeBack, row, column);
    }
    void Return(int row) { Add(SubStepKind::Return, CodeLine::Loop, row); }
    bool Placed(const StepState&) { return true; }
};

std::uint32_t Narrow(std::int64_t count)
{
    assert(count >= 0 && count <= std::numeric_limits<std::uint32_t>::max());
    return static_cast<std::uint32_t>(count);
}

}  // namespace

TextbookRun::TextbookRun(const Problem& problem, const SolutionVisitor& visit) : problem_(problem)
{
    // Keeps a checkpoint every so many placements, and the lowest row placed since the last.
    struct RecordingWatch : VisitingWatch {
        std::vector<Checkpoint>* checkpoints;
        std::int8_t lowest = kMaxSize;
        bool Placed(const StepState& state)
        {
            lowest = std::min(lowest, static_cast<std::int8_t>(state.queens - 1));
            if (state.step % kCheckpointEvery == 0) {
                checkpoints->back().lowestRowAfter = lowest;
                checkpoints->push_back(Keep(state));
                lowest = kMaxSize;
            }
            return false;
        }
    };
    const StepState start = Start(problem_);
    checkpoints_.push_back(Keep(start));
    Machine machine(problem_, start);
    RecordingWatch watch{{{}, visit, problem_.n}, &checkpoints_};
    machine.Run(watch);
    checkpoints_.back().lowestRowAfter = watch.lowest;
    checkpoints_.shrink_to_fit();
    end_ = machine.state();
}

TextbookRun::Checkpoint TextbookRun::Keep(const StepState& state)
{
    Checkpoint kept;
    for (int row = 0; row < state.queens; ++row) {
        kept.nodes[row] = Narrow(state.nodes[row]);
    }
    const Counts& counts = state.counts;
    kept.counts = {Narrow(counts.squaresTested), Narrow(counts.comparisons), Narrow(counts.takeBacks),
                   Narrow(counts.squaresStruck), Narrow(counts.rowsEmptied), Narrow(counts.solutions),
                   Narrow(state.leavesBefore)};
    kept.columns = state.columns;
    kept.queens = static_cast<std::int8_t>(state.queens);
    return kept;
}

StepState TextbookRun::Restore(std::size_t checkpoint) const
{
    const Checkpoint& kept = checkpoints_[checkpoint];
    StepState state = Start(problem_);
    state.step = static_cast<std::int64_t>(checkpoint) * kCheckpointEvery;
    state.queens = kept.queens;
    for (int row = 0; row < kept.queens; ++row) {
        state.nodes[row] = kept.nodes[row];
        state.columns[row] = kept.columns[row];
    }
    state.counts = {state.step,     kept.counts[0], kept.counts[1], kept.counts[2],
                    kept.counts[3], kept.counts[4], kept.counts[5]};
    state.leavesBefore = kept.counts[6];
    return state;
}

StepState TextbookRun::StateAt(std::int64_t step) const
{
    assert(step >= 0 && step <= lastStep());
    const auto checkpoint = static_cast<std::size_t>(step / kCheckpointEvery);
    Machine machine(problem_, Restore(checkpoint));
    if (step > machine.state().step) {
        StopAt watch{{}, step};
        machine.Run(watch);
    }
    return machine.state();
}

std::vector<SubStep> TextbookRun::SubStepsAfter(std::int64_t step) const
{
    Machine machine(problem_, StateAt(step));
    SubStepWatch watch;
    watch.state = &machine.state();
    machine.Run(watch);
    return watch.subSteps;
}

// The subtree of a node in `row` ends before the next placement in that row or an earlier one.
std::int64_t TextbookRun::LastDescendant(std::int64_t node, int row) const
{
    const std::int64_t checkpoint = node / kCheckpointEvery;
    Machine machine(problem_, StateAt(node));
    FindRow watch{{}, row, (checkpoint + 1) * kCheckpointEvery};
    machine.Run(watch);
    if (watch.found >= 0) {
        return watch.found - 1;
    }
    for (auto next = static_cast<std::size_t>(checkpoint + 1); next < checkpoints_.size(); ++next) {
        if (checkpoints_[next].lowestRowAfter <= row) {
            Machine again(problem_, Restore(next));
            FindRow inBlock{{}, row, std::numeric_limits<std::int64_t>::max()};
            again.Run(inBlock);
            assert(inBlock.found >= 0);
            return inBlock.found - 1;
        }
    }
    return lastStep();
}

TreeNode TextbookRun::Node(std::int64_t node) const
{
    TreeNode tree;
    tree.node = node;
    if (node == 0) {
        tree.lastDescendant = lastStep();
        tree.leaves = end_.leavesBefore;
        tree.onSolution = end_.counts.solutions > 0;
        return tree;
    }
    const StepState at = StateAt(node);
    const int row = at.queens - 1;
    tree.row = static_cast<std::int8_t>(row);
    tree.column = at.columns[row];
    tree.parent = row > 0 ? at.nodes[row - 1] : 0;
    tree.lastDescendant = LastDescendant(node, row);
    const StepState after = tree.lastDescendant < lastStep() ? StateAt(tree.lastDescendant + 1) : end_;
    tree.leavesBefore = at.leavesBefore;
    tree.leaves = after.leavesBefore - at.leavesBefore;
    tree.pruned = at.emptiedRow != kNoRow;
    tree.solution = row == problem_.n - 1;
    tree.onSolution = after.counts.solutions > at.counts.solutions;
    return tree;
}

std::vector<std::int64_t> TextbookRun::Children(std::int64_t node) const
{
    const int childRow = node == 0 ? 0 : StateAt(node).queens;
    const std::int64_t last = node == 0 ? lastStep() : LastDescendant(node, childRow - 1);
    std::vector<std::int64_t> children;
    for (std::int64_t child = node + 1; child <= last; child = LastDescendant(child, childRow) + 1) {
        children.push_back(child);
    }
    return children;
}

std::vector<TreeNode> TextbookRun::NodesFrom(std::int64_t first, std::int64_t count) const
{
    assert(first >= 1 && count >= 0 && first + count - 1 <= lastStep());
    // Each node is written when placed and completed when a placement in its
    // row or an earlier one, or the run's end, closes its subtree.
    struct Streaming : QuietWatch {
        int n;
        std::int64_t last;
        std::vector<TreeNode> nodes;
        std::vector<std::int64_t> solutionsBefore;
        std::vector<std::size_t> open;

        void Close(const StepState& after, std::int64_t lastDescendant)
        {
            TreeNode& node = nodes[open.back()];
            node.lastDescendant = lastDescendant;
            node.leaves = after.leavesBefore - node.leavesBefore;
            node.onSolution = after.counts.solutions > solutionsBefore[open.back()];
            open.pop_back();
        }
        bool Placed(const StepState& state)
        {
            const int row = state.queens - 1;
            while (!open.empty() && nodes[open.back()].row >= row) {
                Close(state, state.step - 1);
            }
            if (state.step > last) {
                return true;
            }
            TreeNode node;
            node.node = state.step;
            node.row = static_cast<std::int8_t>(row);
            node.column = state.columns[row];
            node.parent = row > 0 ? state.nodes[row - 1] : 0;
            node.leavesBefore = state.leavesBefore;
            node.pruned = state.emptiedRow != kNoRow;
            node.solution = row == n - 1;
            open.push_back(nodes.size());
            nodes.push_back(node);
            solutionsBefore.push_back(state.counts.solutions);
            return false;
        }
    };
    Machine machine(problem_, StateAt(first - 1));
    Streaming watch;
    watch.n = problem_.n;
    watch.last = first + count - 1;
    machine.Run(watch);
    while (!watch.open.empty()) {
        if (machine.state().finished) {
            watch.Close(end_, lastStep());
        } else {
            watch.nodes[watch.open.back()] = Node(watch.nodes[watch.open.back()].node);
            watch.open.pop_back();
        }
    }
    return watch.nodes;
}

std::size_t TextbookRun::recordBytes() const
{
    return checkpoints_.capacity() * sizeof(Checkpoint);
}

}  // namespace velmar::textbook
