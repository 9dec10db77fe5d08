#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "board_state.h"
#include "queens_oracle.h"
#include "recording_view.h"

namespace velmar::testing {

inline std::int16_t FeldAt(RowColumn square)
{
    return FeldOf(static_cast<std::int16_t>(square.first), static_cast<std::int16_t>(square.second));
}

// The squares in a game's queen table: one slot, or slots 0..count-1.
RowColumn SlotOf(const Game& game, int slot);
std::vector<RowColumn> SlotsOf(const Game& game, int count);

// Where SetDame puts marker i for a queen on `square`, and where it parks it.
MarkerPlace MarkerOn(RowColumn square);
MarkerPlace Parked(int iDame);

// A freshly loaded game in a recording window, the log emptied.
class GameTest : public ::testing::Test {
protected:
    GameTest();

    // "Setzen", then a click on each square.
    void PlaceByHand(std::initializer_list<RowColumn> squares);
    // Writes queens straight into the table, for states only a search reaches.
    void SetQueens(const std::vector<RowColumn>& squares);
    void SetSlot(int slot, RowColumn square);
    // A stopped search: the `fixed` queens counted, and the pending queen's
    // marker on `pending` while its slot holds `resumeSquare`.
    void InResumeMode(const std::vector<RowColumn>& fixed, RowColumn resumeSquare, RowColumn pending);
    RowColumn Slot(int slot) const;
    std::vector<RowColumn> Slots(int count = 8) const;
    // The player ticks or unticks "Besetzte Felder anzeigen".
    void TickCheckBox(bool ticked);

    RecordingView view;
    Game game{view};
};

}  // namespace velmar::testing
