#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board_view.h"
#include "catalogue.h"

namespace velmar::ui {

// What a front end paints of the board: the squares, the markers, and the
// names a screen reader hears.
class BoardPainter {
public:
    virtual ~BoardPainter() = default;
    virtual void PaintSquare(std::int16_t iField, Colour colour) = 0;
    // Marker iDame to (top, left) in twips; `place` says where, for the ear.
    virtual void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) = 0;
    virtual void RaiseMarker(std::int16_t iDame) = 0;
    virtual void NameSquare(std::int16_t iField, const std::string& name) = 0;
};

// The squares, the markers and the squares' names as the game last set them.
// A search moves markers far more often than a screen can show them: their
// moves wait here until the front end shows the board. A square's colour and
// name reach the painter at once, and only when they change.
class PendingBoard {
public:
    PendingBoard(BoardPainter& painter, const Texts& texts) : painter_(painter), texts_(texts) {}

    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left);
    void MarkerToFront(std::int16_t iDame);
    void SetSquareColour(std::int16_t iField, Colour colour);
    // The painter catches up with the markers.
    void Show();
    // Every name again, in the language the texts are in now.
    void Rename();

private:
    void Rename(std::int16_t iField);

    struct Marker {
        int top = 0;  // where the game put it, in twips
        int left = 0;
        std::int16_t iField = kNone;   // the square the game put it on
        std::int16_t shownOn = kNone;  // the square the painter shows it on
        bool moved = false;            // the painter has yet to follow
    };
    BoardPainter& painter_;
    const Texts& texts_;
    std::array<Marker, kQueens> markers_{};
    std::vector<std::int16_t> markersToFront_;  // in the order the game brought them to the front
    // As the game set them; none is a colour the game gives, so the first one reaches the painter.
    std::array<Colour, kSquares> squareColours_{};
    std::array<std::string, kSquares> names_;  // as the painter has them
};

}  // namespace velmar::ui
