#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The textbook searches on a board of their own, N by N: one queen per row
// ("Eine Dame je Zeile"), and the same with forward checking ("Mit
// Vorausschau"). Rows and columns count from 0 here; players read them from 1.
// A step is one placement: step k is the board just after the k-th placement
// (and, with forward checking, its strikes), which is node k of the search
// tree; step 0 is the empty board, the tree's root.
namespace velmar::textbook {

inline constexpr int kMinSize = 4;
inline constexpr int kMaxSize = 12;
inline constexpr std::int8_t kNoRow = -1;

enum class Strategy : std::uint8_t {
    Rows,             // "Eine Dame je Zeile": a tested square is held against each earlier queen
    ForwardChecking,  // "Mit Vorausschau": a placement strikes what it attacks from the later rows
};

enum class Goal : std::uint8_t { First, All };

struct Problem {
    int n = 8;
    Strategy strategy = Strategy::Rows;
    Goal goal = Goal::All;
};

struct Counts {
    std::int64_t placements = 0;     // a queen put on a square (forward checking: before it strikes)
    std::int64_t squaresTested = 0;  // a column the loop looked at: by the queens, or in the row's remaining squares
    std::int64_t comparisons = 0;    // a tested square held against one earlier queen
    std::int64_t takeBacks = 0;      // a queen taken off again
    std::int64_t squaresStruck = 0;  // a later row's square struck by a placement
    std::int64_t rowsEmptied = 0;    // a placement struck a later row's last square
    std::int64_t solutions = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
};

using RowSquares = std::uint16_t;  // bit c: column c

// The run at one moment: just after a step, at step 0, or at its end.
struct StepState {
    std::int64_t step = 0;  // placements so far
    int queens = 0;         // rows 0 to queens - 1 hold a queen; Setze(queens - 1) is the frame that placed last
    std::array<std::int8_t, kMaxSize> columns{};  // of each row's queen; its frame has tried columns 0 to it
    std::array<std::int64_t, kMaxSize> nodes{};   // the tree node of each row's queen: the current path
    // Forward checking: the squares of each later row not struck by the queens; all of them with Rows.
    std::array<RowSquares, kMaxSize> remaining{};
    std::int8_t emptiedRow = kNoRow;  // the later row the last placement left empty: it is taken back at once
    bool finished = false;            // past the last step: the run has ended
    Counts counts;
    std::int64_t leavesBefore = 0;  // tree leaves already left behind
    friend bool operator==(const StepState&, const StepState&) = default;
};

// Along which line an earlier queen attacks a square.
enum class Line : std::uint8_t { None, Column, Diagonal };

// The lines of the pseudocode (textbook_pseudocode.h), by what they do.
enum class CodeLine : std::uint8_t {
    Enter,       // Setze(zeile):
    Solution,    // zeile > N: a solution
    Loop,        // for each column
    EachQueen,   // Rows: held against the next earlier queen
    Attacked,    // Rows: that queen attacks: the next column
    Struck,      // forward checking: the square is struck: the next column
    Place,       // the queen goes onto the square
    Strike,      // forward checking: what it attacks is struck from the later rows
    RowEmptied,  // forward checking: a later row has no square left: taken back at once
    Call,        // Setze(zeile + 1)
    TakeBack,    // the queen comes off again
};

// What the search does between two steps, one thing at a time: its Teilschritte.
enum class SubStepKind : std::uint8_t {
    Enter,       // Setze(row) begins
    Test,        // the loop of `row` looks at `column`
    Compare,     // Rows: the square held against the queen of `attackerRow`; `line`: whether it attacks
    Struck,      // forward checking: the square was struck by the queen of `attackerRow`, along `line`
    Place,       // a queen goes onto the square
    Strike,      // forward checking: the queen of `attackerRow` strikes `squares` from `row`
    RowEmptied,  // forward checking: `row` has no square left
    Call,        // Setze(row) is called from the row before
    Solution,    // Setze(N), `row` N: every row holds a queen
    TakeBack,    // the queen of `row` comes off `column`
    Return,      // Setze(row) has tried every column and returns
};

struct SubStep {
    SubStepKind kind = SubStepKind::Enter;
    std::int8_t row = kNoRow;
    std::int8_t column = kNoRow;
    std::int8_t attackerRow = kNoRow;
    Line line = Line::None;
    RowSquares squares = 0;
    CodeLine code = CodeLine::Enter;
    Counts counts;  // of the run, after it
};

// A node of the search tree: a placement, or the root (node 0, the empty board).
struct TreeNode {
    std::int64_t node = 0;
    std::int8_t row = kNoRow;  // its depth - 1; kNoRow for the root
    std::int8_t column = kNoRow;
    std::int64_t parent = -1;
    std::int64_t lastDescendant = 0;  // its descendants are the nodes after it up to this one
    std::int64_t leavesBefore = 0;    // leaves earlier in the run: a tree drawn leaf by leaf puts it there
    std::int64_t leaves = 0;          // of its subtree, itself when it is a leaf
    bool pruned = false;              // forward checking emptied a later row: taken back at once
    bool solution = false;            // it completes a board
    bool onSolution = false;          // some solution lies in its subtree; else it led nowhere
    bool leaf() const { return lastDescendant == node; }
    friend bool operator==(const TreeNode&, const TreeNode&) = default;
};

using SolutionVisitor = std::function<void(const std::array<std::int8_t, kMaxSize>& columns, int n)>;

// The search with no record, as fast as it runs: its counts.
Counts Solve(const Problem& problem, const SolutionVisitor& visit = {});

// The search run to its end at full speed ("Sofort"), with a record from which
// every step can be had again: the state every kCheckpointEvery placements
// and the lowest row placed between two of them. A step between is the run
// again from the checkpoint before it.
class TextbookRun {
public:
    static constexpr std::int64_t kCheckpointEvery = 64;

    explicit TextbookRun(const Problem& problem, const SolutionVisitor& visit = {});

    const Problem& problem() const { return problem_; }
    std::int64_t lastStep() const { return end_.step; }  // the run's placements
    const StepState& end() const { return end_; }        // the run's end, past its last step

    // The run just after step `step`, 0 to lastStep(): a few microseconds
    // anywhere, so walking forward and back is StateAt(step ± 1).
    StepState StateAt(std::int64_t step) const;

    // The Teilschritte from step `step` up to step + 1, the last being that
    // placement's (and its strikes); from the last step, up to the run's end.
    std::vector<SubStep> SubStepsAfter(std::int64_t step) const;

    // The tree: node 0 is the root, node k the k-th placement.
    TreeNode Node(std::int64_t node) const;
    std::vector<std::int64_t> Children(std::int64_t node) const;
    // Nodes first to first + count - 1 as Node gives them, in one run through
    // them: what a tree view shows of a stretch of the run.
    std::vector<TreeNode> NodesFrom(std::int64_t first, std::int64_t count) const;

    std::size_t recordBytes() const;

private:
    struct Checkpoint {
        std::array<std::uint32_t, kMaxSize> nodes{};
        std::array<std::uint32_t, 7> counts{};  // all but the placements, and the leaves before
        std::array<std::int8_t, kMaxSize> columns{};
        std::int8_t queens = 0;
        std::int8_t lowestRowAfter = kMaxSize;  // of the placements up to the next checkpoint
    };
    static Checkpoint Keep(const StepState& state);
    StepState Restore(std::size_t checkpoint) const;
    std::int64_t LastDescendant(std::int64_t node, int row) const;

    Problem problem_;
    std::vector<Checkpoint> checkpoints_;
    StepState end_;
};

}  // namespace velmar::textbook
