#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

// The textbook searches counted again, written apart from the game's engine:
// plain recursion, the remaining squares as a board of flags passed down by
// value, to check the engine's counts, solutions and steps by.
namespace velmar::testing {

struct TextbookTally {
    long long placements = 0;
    long long squaresTested = 0;
    long long comparisons = 0;
    long long takeBacks = 0;
    long long squaresStruck = 0;
    long long rowsEmptied = 0;
    long long solutions = 0;
};

// The board just after one placement.
struct TextbookMoment {
    int row = 0;
    int column = 0;
    bool pruned = false;
    std::vector<int> queens;                   // columns, from the first row
    std::vector<std::vector<bool>> remaining;  // forward checking: [row][column] not struck
    TextbookTally tally;
};

class TextbookCounter {
public:
    TextbookCounter(int n, bool forwardChecking, bool firstOnly)
        : n_(n), forwardChecking_(forwardChecking), firstOnly_(firstOnly)
    {}

    // `keep` says for which placements (from 1) the moment is kept.
    void Run(const std::function<bool(long long)>& keep = {})
    {
        keep_ = keep;
        Setze(0, std::vector<std::vector<bool>>(n_, std::vector<bool>(n_, true)));
    }

    const TextbookTally& tally() const { return tally_; }
    const std::vector<std::vector<int>>& solutions() const { return solutions_; }
    const std::vector<TextbookMoment>& moments() const { return moments_; }
    const std::vector<int>& board() const { return queens_; }

private:
    static bool Threatens(int queenRow, int queenColumn, int row, int column)
    {
        return queenColumn == column || std::abs(queenColumn - column) == std::abs(queenRow - row);
    }

    bool AttackedByAQueen(int row, int column)
    {
        int queenRow = 0;
        return std::find_if(queens_.begin(), queens_.end(), [&](int queenColumn) {
                   ++tally_.comparisons;
                   return Threatens(queenRow++, queenColumn, row, column);
               }) != queens_.end();
    }

    // Strikes what (row, column) attacks below it; false when a row runs empty.
    bool StrikeBelow(int row, int column, std::vector<std::vector<bool>>& free)
    {
        for (int later = row + 1; later < n_; ++later) {
            for (int c = 0; c < n_; ++c) {
                if (free[later][c] && Threatens(row, column, later, c)) {
                    free[later][c] = false;
                    ++tally_.squaresStruck;
                }
            }
            if (std::none_of(free[later].begin(), free[later].end(), [](bool square) { return square; })) {
                ++tally_.rowsEmptied;
                return false;
            }
        }
        return true;
    }

    void Setze(int zeile, const std::vector<std::vector<bool>>& free)
    {
        if (zeile == n_) {
            ++tally_.solutions;
            solutions_.push_back(queens_);
            done_ = firstOnly_;
            return;
        }
        for (int spalte = 0; spalte < n_ && !done_; ++spalte) {
            ++tally_.squaresTested;
            const bool taken = forwardChecking_ ? !free[zeile][spalte] : AttackedByAQueen(zeile, spalte);
            if (taken) {
                continue;
            }
            queens_.push_back(spalte);
            ++tally_.placements;
            std::vector<std::vector<bool>> below = free;
            const bool goesOn = !forwardChecking_ || StrikeBelow(zeile, spalte, below);
            if (keep_ && keep_(tally_.placements)) {
                moments_.push_back({zeile, spalte, !goesOn, queens_, below, tally_});
            }
            if (goesOn) {
                Setze(zeile + 1, below);
            }
            if (done_) {
                return;  // the first solution stays on the board
            }
            queens_.pop_back();
            ++tally_.takeBacks;
        }
    }

    int n_;
    bool forwardChecking_;
    bool firstOnly_;
    bool done_ = false;
    std::function<bool(long long)> keep_;
    std::vector<int> queens_;
    TextbookTally tally_;
    std::vector<std::vector<int>> solutions_;
    std::vector<TextbookMoment> moments_;
};

}  // namespace velmar::testing
