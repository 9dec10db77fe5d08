/*
 * Answers whether queens can still become a solution, and where the next may stand, by looking
 * through kSolutions. Lineups turn into sets of 64 bits, so the order of the slots doesn't matter.
 */
#include "solutions.h"

#include <vector>

namespace velmar {
namespace {

constexpr std::uint64_t Bit(std::int16_t iField)
{
    // A plain 1 would be an int, too narrow for squares 32 to 63.
    return std::uint64_t{1} << iField;
}

std::uint64_t SquaresOf(const Lineup& lineup)
{
    std::uint64_t squares = 0;
    for (std::int16_t i = 0; i < lineup.count; ++i) {
        squares |= Bit(FeldOf(lineup.squares[i].zeile, lineup.squares[i].spalte));
    }
    return squares;
}

// The squares of every solution that holds all of `queens`.
std::vector<std::uint64_t> Completions(const Lineup& queens)
{
    const std::uint64_t placed = SquaresOf(queens);
    std::vector<std::uint64_t> completions;
    for (const Lineup& solution : kSolutions) {
        const std::uint64_t squares = SquaresOf(solution);
        // An empty board gives placed 0, which passes for every solution.
        if ((squares & placed) == placed) {
            completions.push_back(squares);
        }
    }
    return completions;
}

}  // namespace

bool Completable(const Lineup& queens)
{
    return !Completions(queens).empty();
}

std::uint64_t CompletingSquares(const Lineup& queens)
{
    std::uint64_t covered = 0;
    for (const std::uint64_t squares : Completions(queens)) {
        covered |= squares;
    }
    return covered & ~SquaresOf(queens);
}

}  // namespace velmar
