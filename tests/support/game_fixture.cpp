/*
 * Builds the starting positions that game tests need and reads the queen table back. The fixture
 * connects a recording view to a game, then reaches a position either through the click handlers
 * or by writing the table, count and stop state directly. Direct writes bypass the handlers, so
 * they leave the view as it was, except for the one marker a resumed search needs.
 */
#include "game_fixture.h"

#include "free_squares.h"
#include "layout.h"
#include "placement.h"

namespace velmar::testing {

RowColumn SlotOf(const Game& game, int slot)
{
    return {game.DameZeile.at(static_cast<std::size_t>(slot)), game.DameSpalte.at(static_cast<std::size_t>(slot))};
}

std::vector<RowColumn> SlotsOf(const Game& game, int count)
{
    std::vector<RowColumn> slots;
    for (int i = 0; i < count; ++i) {
        slots.push_back(SlotOf(game, i));
    }
    return slots;
}

MarkerPlace MarkerOn(RowColumn square)
{
    return {static_cast<std::int16_t>(layout::DameTop(square.first)),
            static_cast<std::int16_t>(layout::DameLeft(square.second))};
}

MarkerPlace Parked(int iDame)
{
    return MarkerOn({iDame, kParkingColumn});
}

GameTest::GameTest()
{
    // Hooked up before loading, so a main window close at any later point runs the unload handler.
    // Clearing the log afterwards keeps the load's own output out of a test's expectations.
    view.onMainWindowClosed = [this] { Form_Unload(game); };
    Form_Load(game);
    view.log.clear();
}

void GameTest::PlaceByHand(std::initializer_list<RowColumn> squares)
{
    cmdSetzen_Click(game);
    for (const RowColumn& square : squares) {
        Feld_Click(game, FeldAt(square));
    }
}

void GameTest::SetQueens(const std::vector<RowColumn>& squares)
{
    int slot = 0;
    for (const RowColumn& square : squares) {
        SetSlot(slot++, square);
    }
    // Slots past the end of the list keep their old contents; only the count marks them as unused.
    game.iAnzahl = static_cast<std::int16_t>(squares.size());
}

void GameTest::InResumeMode(const std::vector<RowColumn>& fixed, RowColumn resumeSquare, RowColumn pending)
{
    SetQueens(fixed);
    // With three fixed queens, the resume square goes into slot 3 and marker 3 moves, while
    // iAnzahl stays 3.
    SetSlot(static_cast<int>(fixed.size()), resumeSquare);
    game.bStop = true;
    game.iLastZeile = static_cast<std::int16_t>(pending.first);
    game.iLastSpalte = static_cast<std::int16_t>(pending.second);
    view.marker.at(fixed.size()) = MarkerOn(pending);
}

void GameTest::SetSlot(int slot, RowColumn square)
{
    game.DameZeile.at(static_cast<std::size_t>(slot)) = static_cast<std::int16_t>(square.first);
    game.DameSpalte.at(static_cast<std::size_t>(slot)) = static_cast<std::int16_t>(square.second);
}

RowColumn GameTest::Slot(int slot) const
{
    return SlotOf(game, slot);
}

std::vector<RowColumn> GameTest::Slots(int count) const
{
    return SlotsOf(game, count);
}

void GameTest::TickCheckBox(bool ticked)
{
    // Set before the handler runs, so that a ReadCheckBox call made from it sees the new state.
    view.checkBox = ticked ? CheckBoxValue::Checked : CheckBoxValue::Unchecked;
    chkColor_Click(game);
}

}  // namespace velmar::testing
