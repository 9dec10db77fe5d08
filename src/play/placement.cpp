#include "placement.h"

#include <string>

#include "board_procedures.h"
#include "board_state.h"
#include "free_squares.h"
#include "rules.h"

namespace velmar {
namespace {

// The free-square display is refreshed, then the placement writes its own text over it.
void ShowPlacement(Game& game)
{
    chkColor_Click(game);
    game.view.SetStatusText(game.iAnzahl == kQueens ? " Sehr gut !" : " Damen : " + std::to_string(game.iAnzahl));
}

// The refused square, for whoever asks why.
void Refuse(Game& game, std::int16_t iField, std::int16_t slot)
{
    EmptySlot(game, slot);
    game.record.refused = iField;
}

// A queen placed by hand into the stopped search the record knows begins a part of its run.
void RecordPlacementByHand(Game& game, std::int16_t newQueen)
{
    SearchRecord& record = game.record;
    record.origins[newQueen] = QueenOrigin::Hand;
    record.parts.resize(record.currentPart + 1);
    record.lastStep.reset();
    record.parts.push_back({record.run.backtrackingSteps, SnapshotOf(game), {}});
    record.currentPart = record.parts.size() - 1;
    record.end = record.parts.back().start;
}

void PlaceInResumeMode(Game& game, std::int16_t iField)
{
    const bool recorded = RunIsCurrent(game);
    // The pending queen's slot joins the test, the new queen takes the slot after it.
    RaisedAnzahl raised(game);
    const std::int16_t newQueen = game.iAnzahl;
    if (!CheckFeld(game, iField, LastSlot::AtPendingPosition, Store::IntoNextSlot)) {
        Refuse(game, iField, newQueen);
        return;
    }
    raised.Keep();
    SetDame(game.view, newQueen, ZeileOf(iField), SpalteOf(iField));
    // The pending queen stays where its marker stands; the new one becomes pending.
    game.DameZeile[newQueen - 1] = game.iLastZeile;
    game.DameSpalte[newQueen - 1] = game.iLastSpalte;
    game.iLastZeile = game.DameZeile[newQueen];
    game.iLastSpalte = game.DameSpalte[newQueen];
    game.record.refused = kNone;
    if (recorded) {
        RecordPlacementByHand(game, newQueen);
    }
    ShowPlacement(game);
}

}  // namespace

void cmdSetzen_Click(Game& game)
{
    if (SearchStillRunning(game)) {
        return;
    }
    if (game.iAnzahl == kQueens) {
        ClearBoard(game);
    }
    game.view.SetStatusText(" ... Feld anklicken ...");
    game.bSetzen = true;
}

void Feld_Click(Game& game, std::int16_t iField)
{
    if (game.iAnzahl == kQueens || !game.bSetzen) {
        return;
    }
    if (game.bStop) {
        PlaceInResumeMode(game, iField);
        return;
    }
    const std::int16_t newQueen = game.iAnzahl;
    if (!CheckFeld(game, iField, LastSlot::AsStored, Store::IntoNextSlot)) {
        Refuse(game, iField, newQueen);
        return;
    }
    SetDame(game.view, newQueen, ZeileOf(iField), SpalteOf(iField));
    ++game.iAnzahl;
    game.record.refused = kNone;
    ShowPlacement(game);
}

void Feld_MouseMove(Game& game, std::int16_t iField)
{
    if (game.iAnzahl == 0 || game.iAnzahl == kQueens || game.bBusy) {
        return;
    }
    // Test as a click would: the pending queen counts where its marker stands.
    const PendingInSlot pending(game, game.iAnzahl);
    const RaisedAnzahl raised(game);
    if (CheckFeld(game, iField, LastSlot::AtPendingPosition)) {
        game.view.SetStatusText("... freies Feld ...");
    }
}

}  // namespace velmar
