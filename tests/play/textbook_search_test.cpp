#include "textbook_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "textbook_counter.h"
#include "textbook_pseudocode.h"

namespace velmar::testing {
namespace {

using textbook::Counts;
using textbook::Goal;
using textbook::Problem;
using textbook::StepState;
using textbook::Strategy;
using textbook::SubStep;
using textbook::SubStepKind;
using textbook::TextbookRun;

constexpr Strategy kStrategies[] = {Strategy::Rows, Strategy::ForwardChecking};
constexpr Goal kGoals[] = {Goal::First, Goal::All};

std::string Name(const Problem& problem)
{
    std::string name = "N=" + std::to_string(problem.n);
    name += problem.strategy == Strategy::Rows ? " Rows" : " ForwardChecking";
    name += problem.goal == Goal::First ? " First" : " All";
    return name;
}

TextbookCounter Counted(const Problem& problem, const std::function<bool(long long)>& keep = {})
{
    TextbookCounter counter(problem.n, problem.strategy == Strategy::ForwardChecking, problem.goal == Goal::First);
    counter.Run(keep);
    return counter;
}

Counts AsCounts(const TextbookTally& tally)
{
    return {tally.placements,    tally.squaresTested, tally.comparisons, tally.takeBacks,
            tally.squaresStruck, tally.rowsEmptied,   tally.solutions};
}

std::vector<std::vector<int>> SolutionsOf(const Problem& problem)
{
    std::vector<std::vector<int>> solutions;
    textbook::Solve(problem, [&solutions](const std::array<std::int8_t, textbook::kMaxSize>& columns, int n) {
        solutions.emplace_back(columns.begin(), columns.begin() + n);
    });
    return solutions;
}

std::vector<int> Board(const StepState& state)
{
    return {state.columns.begin(), state.columns.begin() + state.queens};
}

// The remaining squares as the engine keeps them, from the counter's board of flags.
std::array<textbook::RowSquares, textbook::kMaxSize> Remaining(const std::vector<std::vector<bool>>& free)
{
    std::array<textbook::RowSquares, textbook::kMaxSize> remaining{};
    for (std::size_t row = 0; row < free.size(); ++row) {
        for (std::size_t column = 0; column < free.size(); ++column) {
            if (free[row][column]) {
                remaining[row] = static_cast<textbook::RowSquares>(remaining[row] | 1U << column);
            }
        }
    }
    return remaining;
}

// Solutions from N = 4 to 12, found by both searches.
struct SolutionCount {
    int n;
    long long solutions;
};

class EverySize : public ::testing::TestWithParam<SolutionCount> {};

TEST_P(EverySize, BothSearchesCountAsTheIndependentCounterAndFindTheSameSolutionsInOrder)
{
    const int n = GetParam().n;
    std::vector<std::vector<int>> found[2];
    long long placements[2] = {};
    for (const Strategy strategy : kStrategies) {
        for (const Goal goal : kGoals) {
            const Problem problem{n, strategy, goal};
            const TextbookCounter counter = Counted(problem);
            const std::vector<std::vector<int>> solutions = SolutionsOf(problem);
            EXPECT_EQ(textbook::Solve(problem), AsCounts(counter.tally())) << Name(problem);
            EXPECT_EQ(solutions, counter.solutions()) << Name(problem);
            if (goal == Goal::All) {
                EXPECT_EQ(static_cast<long long>(solutions.size()), GetParam().solutions) << Name(problem);
                found[static_cast<int>(strategy)] = solutions;
                placements[static_cast<int>(strategy)] = counter.tally().placements;
            } else {
                ASSERT_EQ(solutions.size(), 1U) << Name(problem);
            }
        }
    }
    EXPECT_EQ(found[0], found[1]);
    EXPECT_LE(placements[1], placements[0]);
}

TEST_P(EverySize, TheRecordedRunEndsAsTheRunWithoutARecord)
{
    for (const Strategy strategy : kStrategies) {
        const Problem problem{GetParam().n, strategy, Goal::All};
        const TextbookRun run(problem);
        EXPECT_EQ(run.end().counts, textbook::Solve(problem)) << Name(problem);
        EXPECT_TRUE(run.end().finished);
        EXPECT_EQ(run.end().queens, 0);
        EXPECT_EQ(run.lastStep(), run.end().counts.placements);
    }
}

INSTANTIATE_TEST_SUITE_P(TextbookSearch, EverySize,
                         ::testing::Values(SolutionCount{4, 2}, SolutionCount{5, 10}, SolutionCount{6, 4},
                                           SolutionCount{7, 40}, SolutionCount{8, 92}, SolutionCount{9, 352},
                                           SolutionCount{10, 724}, SolutionCount{11, 2680}, SolutionCount{12, 14200}),
                         [](const auto& size) { return "N" + std::to_string(size.param.n); });

TEST(TextbookSearch, RowsPlacesAsTheTextbookCounts)
{
    const struct {
        Problem problem;
        long long placements;
    } cases[] = {
        {{4, Strategy::Rows, Goal::First}, 8},     {{4, Strategy::Rows, Goal::All}, 16},
        {{8, Strategy::Rows, Goal::First}, 113},   {{8, Strategy::Rows, Goal::All}, 2056},
        {{12, Strategy::Rows, Goal::All}, 856188},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textbook::Solve(c.problem).placements, c.placements) << Name(c.problem);
    }
}

TEST(TextbookSearch, TheFirstSolutionOfEightStaysOnTheBoard)
{
    for (const Strategy strategy : kStrategies) {
        const TextbookRun run({8, strategy, Goal::First});
        const std::vector<int> fromOne = {1, 5, 8, 6, 3, 7, 2, 4};
        std::vector<int> board = Board(run.end());
        for (int& column : board) {
            ++column;
        }
        EXPECT_EQ(board, fromOne);
        EXPECT_TRUE(run.end().finished);
        EXPECT_EQ(run.end().counts.solutions, 1);
        EXPECT_EQ(Board(run.StateAt(run.lastStep())), Board(run.end()));
    }
    EXPECT_EQ(TextbookRun({8, Strategy::Rows, Goal::First}).lastStep(), 113);
}

// Every step of the record, and random ones of a large run, stand as the
// independent counter stood just after that placement.
void ExpectStepsAsCounted(const Problem& problem, const std::set<long long>& steps)
{
    const TextbookCounter counter = Counted(problem, [&steps](long long step) { return steps.count(step) > 0; });
    const TextbookRun run(problem);
    ASSERT_EQ(counter.moments().size(), steps.size()) << Name(problem);
    for (const TextbookMoment& moment : counter.moments()) {
        const StepState state = run.StateAt(moment.tally.placements);
        const std::string where = Name(problem) + ", step " + std::to_string(moment.tally.placements);
        ASSERT_EQ(state.step, moment.tally.placements) << where;
        ASSERT_EQ(Board(state), moment.queens) << where;
        ASSERT_EQ(state.counts, AsCounts(moment.tally)) << where;
        ASSERT_EQ(state.remaining, Remaining(moment.remaining)) << where;
        ASSERT_EQ(state.emptiedRow != textbook::kNoRow, moment.pruned) << where;
        ASSERT_FALSE(state.finished) << where;
    }
}

TEST(TextbookSearch, EveryStepOfSmallRunsStandsAsTheCounterStoodThere)
{
    for (const int n : {4, 5, 6, 8}) {
        for (const Strategy strategy : kStrategies) {
            for (const Goal goal : kGoals) {
                const Problem problem{n, strategy, goal};
                std::set<long long> steps;
                for (long long step = 1; step <= textbook::Solve(problem).placements; ++step) {
                    steps.insert(step);
                }
                ExpectStepsAsCounted(problem, steps);
            }
        }
    }
}

TEST(TextbookSearch, RandomStepsOfTwelveStandAsAFreshRunStoppedThere)
{
    std::mt19937 random(12);
    for (const Strategy strategy : kStrategies) {
        const Problem problem{12, strategy, Goal::All};
        const long long last = textbook::Solve(problem).placements;
        std::uniform_int_distribution<long long> step(1, last);
        std::set<long long> steps = {1, TextbookRun::kCheckpointEvery, TextbookRun::kCheckpointEvery + 1, last};
        while (steps.size() < 200) {
            steps.insert(step(random));
        }
        ExpectStepsAsCounted(problem, steps);
    }
}

TEST(TextbookSearch, StepZeroIsTheEmptyBoard)
{
    const TextbookRun run({6, Strategy::ForwardChecking, Goal::All});
    const StepState start = run.StateAt(0);
    EXPECT_EQ(start.queens, 0);
    EXPECT_EQ(start.counts, Counts{});
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(start.remaining[row], 0b111111);
    }
    // Setze(1) begins, (1,1) is free and takes the queen, which strikes from each later row.
    const std::vector<SubStep> first = run.SubStepsAfter(0);
    ASSERT_EQ(first.size(), 8U);
    EXPECT_EQ(first[0].kind, SubStepKind::Enter);
    EXPECT_EQ(first[1].kind, SubStepKind::Test);
    EXPECT_EQ(first[2].kind, SubStepKind::Place);
    for (int row = 1; row < 6; ++row) {
        EXPECT_EQ(first[2 + row].kind, SubStepKind::Strike);
        EXPECT_EQ(first[2 + row].row, row);
        EXPECT_EQ(first[2 + row].squares, 1U | 1U << row);
    }
}

// A state taken on by the Teilschritte alone, each checked against the board
// it acts on.
class SubStepReplay {
public:
    SubStepReplay(const Problem& problem, StepState state) : problem_(problem), state_(state) {}

    const StepState& state() const { return state_; }

    void Apply(const SubStep& sub)
    {
        Counts& counts = state_.counts;
        switch (sub.kind) {
        case SubStepKind::Enter:
        case SubStepKind::Call:
            EXPECT_EQ(sub.row, state_.queens);
            break;
        case SubStepKind::Test:
            EXPECT_EQ(sub.row, state_.queens);
            ++counts.squaresTested;
            break;
        case SubStepKind::Compare:
            ASSERT_LT(sub.attackerRow, sub.row);
            EXPECT_EQ(sub.line, LineOf(sub.attackerRow, sub.row, sub.column));
            ++counts.comparisons;
            break;
        case SubStepKind::Struck:
            EXPECT_EQ(state_.remaining[sub.row] >> sub.column & 1U, 0U);
            EXPECT_EQ(sub.attackerRow, FirstAttacker(sub.row, sub.column));
            EXPECT_EQ(sub.line, LineOf(sub.attackerRow, sub.row, sub.column));
            break;
        case SubStepKind::Place:
            Place(sub.row, sub.column);
            break;
        case SubStepKind::Strike:
            EXPECT_EQ(sub.attackerRow, state_.queens - 1);
            EXPECT_EQ(sub.squares & ~state_.remaining[sub.row], 0);
            for (int column = 0; column < problem_.n; ++column) {
                const bool hit = (sub.squares >> column & 1U) != 0;
                EXPECT_EQ(hit, (state_.remaining[sub.row] >> column & 1U) != 0 &&
                                   LineOf(sub.attackerRow, sub.row, column) != textbook::Line::None);
            }
            state_.remaining[sub.row] = static_cast<textbook::RowSquares>(state_.remaining[sub.row] & ~sub.squares);
            counts.squaresStruck += std::popcount(sub.squares);
            break;
        case SubStepKind::RowEmptied:
            EXPECT_EQ(state_.remaining[sub.row], 0);
            state_.emptiedRow = sub.row;
            ++counts.rowsEmptied;
            break;
        case SubStepKind::Solution:
            EXPECT_EQ(state_.queens, problem_.n);
            ++counts.solutions;
            break;
        case SubStepKind::TakeBack:
            TakeBack(sub.row, sub.column);
            break;
        case SubStepKind::Return:
            EXPECT_EQ(sub.row, state_.queens);
            break;
        }
        EXPECT_EQ(sub.counts, counts);
    }

private:
    textbook::Line LineOf(int queenRow, int row, int column) const
    {
        const int queenColumn = state_.columns[queenRow];
        if (queenColumn == column) {
            return textbook::Line::Column;
        }
        return std::abs(queenColumn - column) == row - queenRow ? textbook::Line::Diagonal : textbook::Line::None;
    }

    int FirstAttacker(int row, int column) const
    {
        for (int queenRow = 0; queenRow < row; ++queenRow) {
            if (LineOf(queenRow, row, column) != textbook::Line::None) {
                return queenRow;
            }
        }
        return textbook::kNoRow;
    }

    void Place(int row, int column)
    {
        EXPECT_EQ(row, state_.queens);
        if (problem_.strategy == Strategy::ForwardChecking) {
            EXPECT_NE(state_.remaining[row] >> column & 1U, 0U);
        } else {
            EXPECT_EQ(FirstAttacker(row, column), textbook::kNoRow);
        }
        state_.columns[row] = static_cast<std::int8_t>(column);
        state_.queens = row + 1;
        state_.step = ++state_.counts.placements;
        state_.nodes[row] = state_.step;
    }

    // Without the queen, each row keeps the squares the queens above it leave free.
    void TakeBack(int row, int column)
    {
        EXPECT_EQ(row, state_.queens - 1);
        EXPECT_EQ(column, state_.columns[row]);
        if (state_.nodes[row] == state_.step) {
            ++state_.leavesBefore;
        }
        state_.queens = row;
        state_.columns[row] = 0;
        state_.nodes[row] = 0;
        state_.emptiedRow = textbook::kNoRow;
        ++state_.counts.takeBacks;
        if (problem_.strategy == Strategy::Rows) {
            return;
        }
        for (int later = 0; later < problem_.n; ++later) {
            state_.remaining[later] = 0;
            for (int c = 0; c < problem_.n; ++c) {
                if (FirstAttackerAbove(later, c) == textbook::kNoRow) {
                    state_.remaining[later] = static_cast<textbook::RowSquares>(state_.remaining[later] | 1U << c);
                }
            }
        }
    }

    int FirstAttackerAbove(int row, int column) const
    {
        for (int queenRow = 0; queenRow < std::min(row, state_.queens); ++queenRow) {
            if (LineOf(queenRow, row, column) != textbook::Line::None) {
                return queenRow;
            }
        }
        return textbook::kNoRow;
    }

    Problem problem_;
    StepState state_;
};

TEST(TextbookSearch, TheSubStepsFromEachStepLeadExactlyToTheNextStep)
{
    for (const int n : {4, 5, 6, 8}) {
        for (const Strategy strategy : kStrategies) {
            for (const Goal goal : kGoals) {
                const Problem problem{n, strategy, goal};
                const TextbookRun run(problem);
                for (std::int64_t step = 0; step <= run.lastStep(); ++step) {
                    const std::string where = Name(problem) + ", from step " + std::to_string(step);
                    SubStepReplay replay(problem, run.StateAt(step));
                    const std::vector<SubStep> subSteps = run.SubStepsAfter(step);
                    for (const SubStep& sub : subSteps) {
                        replay.Apply(sub);
                    }
                    ASSERT_FALSE(::testing::Test::HasFailure()) << where;
                    const auto placements = std::count_if(subSteps.begin(), subSteps.end(), [](const SubStep& sub) {
                        return sub.kind == SubStepKind::Place;
                    });
                    ASSERT_EQ(placements, step < run.lastStep() ? 1 : 0) << where;
                    if (step < run.lastStep()) {
                        ASSERT_EQ(replay.state(), run.StateAt(step + 1)) << where;
                    } else {
                        ASSERT_EQ(subSteps.back().kind,
                                  goal == Goal::First ? SubStepKind::Solution : SubStepKind::Return)
                            << where;
                        EXPECT_EQ(replay.state().counts, run.end().counts) << where;
                        EXPECT_EQ(Board(replay.state()), Board(run.end())) << where;
                    }
                }
            }
        }
    }
}

TEST(TextbookSearch, EachLineOfBothPseudocodesIsLitBySomeSubStep)
{
    for (const Strategy strategy : kStrategies) {
        const auto code = textbook::Pseudocode(strategy);
        EXPECT_GE(code.size(), 6U);
        EXPECT_LE(code.size(), 10U);
        std::vector<bool> lit(code.size(), false);
        for (const Goal goal : kGoals) {
            const TextbookRun run({6, strategy, goal});
            for (std::int64_t step = 0; step <= run.lastStep(); ++step) {
                for (const SubStep& sub : run.SubStepsAfter(step)) {
                    const std::size_t line = textbook::LineIndex(strategy, sub.code);
                    ASSERT_LT(line, code.size()) << "a Teilschritt of a line the search's pseudocode lacks";
                    lit[line] = true;
                }
            }
        }
        for (std::size_t line = 0; line < code.size(); ++line) {
            EXPECT_TRUE(lit[line]) << textbook::SearchName(strategy) << ": " << code[line].text;
        }
    }
}

// The tree worked out from the counter's placements alone.
struct ExpectedNode {
    int row;
    int column;
    long long parent;
    long long lastDescendant;
    long long leavesBefore;
    long long leaves;
    bool pruned;
    bool onSolution;
    std::vector<long long> children;
};

std::vector<ExpectedNode> TreeOf(const Problem& problem)
{
    const TextbookCounter counter = Counted(problem, [](long long) { return true; });
    const std::vector<TextbookMoment>& moments = counter.moments();
    const auto last = static_cast<long long>(moments.size());
    std::vector<ExpectedNode> tree(moments.size() + 1);
    tree[0] = {-1, -1, -1, last, 0, 0, false, counter.tally().solutions > 0, {}};
    for (long long node = 1; node <= last; ++node) {
        const TextbookMoment& moment = moments[node - 1];
        ExpectedNode& expected = tree[node];
        expected.row = moment.row;
        expected.column = moment.column;
        expected.pruned = moment.pruned;
        expected.parent = 0;
        for (long long before = node - 1; before >= 1; --before) {
            if (moments[before - 1].row == moment.row - 1) {
                expected.parent = before;
                break;
            }
        }
        expected.lastDescendant = last;
        for (long long after = node + 1; after <= last; ++after) {
            if (moments[after - 1].row <= moment.row) {
                expected.lastDescendant = after - 1;
                break;
            }
        }
        tree[expected.parent].children.push_back(node);
    }
    long long leaves = 0;
    for (long long node = 1; node <= last; ++node) {
        tree[node].leavesBefore = leaves;
        leaves += tree[node].lastDescendant == node ? 1 : 0;
    }
    for (long long node = 0; node <= last; ++node) {
        ExpectedNode& expected = tree[node];
        for (long long inside = std::max(node, 1LL); inside <= expected.lastDescendant; ++inside) {
            expected.leaves += tree[inside].lastDescendant == inside ? 1 : 0;
            expected.onSolution = expected.onSolution || moments[inside - 1].row == problem.n - 1;
        }
    }
    return tree;
}

void ExpectTreeAsWorkedOut(const Problem& problem)
{
    const std::vector<ExpectedNode> tree = TreeOf(problem);
    const TextbookRun run(problem);
    ASSERT_EQ(run.lastStep() + 1, static_cast<std::int64_t>(tree.size()));
    for (std::int64_t node = 0; node <= run.lastStep(); ++node) {
        const textbook::TreeNode seen = run.Node(node);
        const ExpectedNode& expected = tree[node];
        const std::string where = Name(problem) + ", node " + std::to_string(node);
        EXPECT_EQ(seen.node, node) << where;
        EXPECT_EQ(seen.row, expected.row) << where;
        EXPECT_EQ(seen.column, expected.column) << where;
        EXPECT_EQ(seen.parent, expected.parent) << where;
        EXPECT_EQ(seen.lastDescendant, expected.lastDescendant) << where;
        EXPECT_EQ(seen.leavesBefore, expected.leavesBefore) << where;
        EXPECT_EQ(seen.leaves, expected.leaves) << where;
        EXPECT_EQ(seen.pruned, expected.pruned) << where;
        EXPECT_EQ(seen.solution, expected.row == problem.n - 1) << where;
        EXPECT_EQ(seen.onSolution, expected.onSolution) << where;
        const std::vector<std::int64_t> children = run.Children(node);
        EXPECT_EQ(std::vector<long long>(children.begin(), children.end()), expected.children) << where;
        if (node > 0) {
            const StepState state = run.StateAt(node);
            EXPECT_EQ(state.nodes[seen.row], node) << where;
            EXPECT_EQ(seen.row == 0 ? 0 : state.nodes[seen.row - 1], seen.parent) << where;
        }
    }
    const std::vector<textbook::TreeNode> all = run.NodesFrom(1, run.lastStep());
    ASSERT_EQ(static_cast<std::int64_t>(all.size()), run.lastStep());
    for (const textbook::TreeNode& node : all) {
        EXPECT_EQ(node, run.Node(node.node)) << Name(problem) << ", node " << node.node << " of them all";
    }
}

TEST(TextbookSearch, TheWholeTreeOfFourHasSixteenPlacementsAndTwoSolutionLeaves)
{
    const TextbookRun run({4, Strategy::Rows, Goal::All});
    ASSERT_EQ(run.lastStep(), 16);
    int solutionLeaves = 0;
    for (std::int64_t node = 1; node <= 16; ++node) {
        solutionLeaves += run.Node(node).solution && run.Node(node).leaf() ? 1 : 0;
    }
    EXPECT_EQ(solutionLeaves, 2);
    EXPECT_EQ(run.Children(0), (std::vector<std::int64_t>{1, 5, 9, 13}));
    // The first solution, columns 2, 4, 1, 3 from the first row, is nodes 5 to 8.
    const std::vector<int> columns = {1, 3, 0, 2};
    for (std::int64_t node = 5; node <= 8; ++node) {
        const textbook::TreeNode seen = run.Node(node);
        EXPECT_EQ(seen.column, columns[node - 5]);
        EXPECT_EQ(seen.parent, node == 5 ? 0 : node - 1);
        EXPECT_TRUE(seen.onSolution);
    }
    EXPECT_FALSE(run.Node(1).onSolution);
    EXPECT_EQ(run.Node(0).leaves, run.Node(1).leaves + run.Node(5).leaves + run.Node(9).leaves + run.Node(13).leaves);
    ExpectTreeAsWorkedOut({4, Strategy::Rows, Goal::All});
}

TEST(TextbookSearch, TreeNodesAreAsWorkedOutFromThePlacements)
{
    for (const Strategy strategy : kStrategies) {
        for (const Goal goal : kGoals) {
            ExpectTreeAsWorkedOut({4, strategy, goal});
            ExpectTreeAsWorkedOut({6, strategy, goal});
            ExpectTreeAsWorkedOut({8, strategy, goal});
        }
    }
}

// Stretches that begin and end anywhere, some subtrees closed inside them and some not.
TEST(TextbookSearch, AStretchOfNodesIsAsEachNodeAlone)
{
    for (const Strategy strategy : kStrategies) {
        const TextbookRun run({12, strategy, Goal::All});
        for (const std::int64_t first :
             {std::int64_t{1}, std::int64_t{1000}, run.lastStep() / 2, run.lastStep() - 299}) {
            const std::vector<textbook::TreeNode> stretch = run.NodesFrom(first, 300);
            ASSERT_EQ(stretch.size(), 300U);
            for (std::int64_t i = 0; i < 300; ++i) {
                ASSERT_EQ(stretch[i], run.Node(first + i)) << "node " << first + i;
            }
        }
        EXPECT_TRUE(run.NodesFrom(5, 0).empty());
    }
}

TEST(TextbookSearch, ForwardCheckingPrunesWhereARowRunsEmpty)
{
    const TextbookRun run({4, Strategy::ForwardChecking, Goal::All});
    // (1,1) strikes the second row down to its last square, and (1,1),(2,3) then strikes the third row empty.
    const StepState first = run.StateAt(1);
    EXPECT_EQ(first.remaining[1], 0b1100);
    EXPECT_EQ(first.emptiedRow, textbook::kNoRow);
    const StepState second = run.StateAt(2);
    EXPECT_EQ(Board(second), (std::vector<int>{0, 2}));
    EXPECT_EQ(second.emptiedRow, 2);
    EXPECT_TRUE(run.Node(2).pruned);
    EXPECT_TRUE(run.Node(2).leaf());
    const std::vector<SubStep> after = run.SubStepsAfter(2);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().kind, SubStepKind::TakeBack);
    EXPECT_EQ(after.front().code, textbook::CodeLine::RowEmptied);
    EXPECT_LT(textbook::Solve({8, Strategy::ForwardChecking, Goal::All}).placements,
              textbook::Solve({8, Strategy::Rows, Goal::All}).placements);
}

TEST(TextbookSearch, TheRecordTakesFarLessThanFourBytesAPlacement)
{
    const TextbookRun run({10, Strategy::Rows, Goal::All});
    EXPECT_LE(run.recordBytes(), static_cast<std::size_t>(run.lastStep()) * 4);
}

}  // namespace
}  // namespace velmar::testing
