/*
 * Adds up search counts and packs a backtracking step into three bytes. A StepEntry starts with
 * the failed queen and the rows it scanned; Moved or ReachedLimit then adds flags to the queen's
 * byte.
 */
#include "search_record.h"

#include <cassert>

namespace velmar {

SearchCounts& SearchCounts::operator+=(const SearchCounts& more)
{
    squaresTried += more.squaresTried;
    attackTests += more.attackTests;
    queensPlaced += more.queensPlaced;
    backtrackingSteps += more.backtrackingSteps;
    twoLevelSteps += more.twoLevelSteps;
    eventProcessings += more.eventProcessings;
    solutions += more.solutions;
    return *this;
}

StepEntry::StepEntry(std::int16_t failedDame, std::uint8_t rowsScanned)
{
    assert(failedDame >= 1 && failedDame < kQueens);
    bytes_[0] = static_cast<std::uint8_t>(failedDame);
    bytes_[1] = rowsScanned;
}

void StepEntry::Moved(bool twoLevels, std::int16_t leftField)
{
    assert(leftField >= 0 && leftField < kSquares);
    // Queen numbers 1 to 7 leave the flag bits free: queen 5 with two levels gives 5 | 8 = 13, and
    // movedDame() is 3.
    bytes_[0] = static_cast<std::uint8_t>(bytes_[0] | (twoLevels ? kTwoLevels : 0));
    bytes_[2] = static_cast<std::uint8_t>(leftField);
}

void StepEntry::ReachedLimit(bool twoLevels)
{
    // Byte 2 stays 0, which is also a valid square, so leftField() means nothing once atLimit() is
    // true.
    bytes_[0] = static_cast<std::uint8_t>(bytes_[0] | kLimit | (twoLevels ? kTwoLevels : 0));
}

}  // namespace velmar
