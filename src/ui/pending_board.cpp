#include "pending_board.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "layout.h"
#include "spoken_names.h"

namespace velmar::ui {

void PendingBoard::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    Marker& marker = markers_.at(static_cast<std::size_t>(iDame));
    marker.top = top;
    marker.left = left;
    marker.iField = layout::FeldOfDame(top, left);
    marker.moved = true;
}

void PendingBoard::MarkerToFront(std::int16_t iDame)
{
    std::erase(markersToFront_, iDame);
    markersToFront_.push_back(iDame);
}

void PendingBoard::SetSquareColour(std::int16_t iField, Colour colour)
{
    if (std::exchange(squareColours_.at(static_cast<std::size_t>(iField)), colour) != colour) {
        painter_.PaintSquare(iField, colour);
        Rename(iField);
    }
}

void PendingBoard::Show()
{
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        Marker& marker = markers_[i];
        if (!std::exchange(marker.moved, false)) {
            continue;
        }
        const auto iDame = static_cast<std::int16_t>(i);
        const std::int16_t left = std::exchange(marker.shownOn, marker.iField);
        painter_.PlaceMarker(iDame, marker.top, marker.left, DamePlace(texts_, marker.shownOn));
        for (const std::int16_t iField : {left, marker.shownOn}) {
            if (iField != kNone) {
                Rename(iField);
            }
        }
    }
    for (const std::int16_t iDame : markersToFront_) {
        painter_.RaiseMarker(iDame);
    }
    markersToFront_.clear();
}

void PendingBoard::Rename()
{
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const Marker& marker = markers_[i];
        painter_.PlaceMarker(static_cast<std::int16_t>(i), marker.top, marker.left, DamePlace(texts_, marker.shownOn));
    }
    for (std::int16_t iField = 0; iField < kSquares; ++iField) {
        Rename(iField);
    }
}

// Only a changed name reaches the painter: a screen reader hears every change.
void PendingBoard::Rename(std::int16_t iField)
{
    const auto square = static_cast<std::size_t>(iField);
    const auto dame = std::find_if(markers_.begin(), markers_.end(),
                                   [iField](const Marker& marker) { return marker.shownOn == iField; });
    std::string name =
        SquareName(texts_, iField, dame == markers_.end() ? kNone : static_cast<std::int16_t>(dame - markers_.begin()),
                   MarkOf(squareColours_.at(square)));
    if (names_.at(square) != name) {
        names_.at(square) = std::move(name);
        painter_.NameSquare(iField, names_.at(square));
    }
}

}  // namespace velmar::ui
