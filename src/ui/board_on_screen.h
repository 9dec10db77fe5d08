#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board_view.h"

namespace velmar::ui {

// Off Windows the two system colours have no fixed meaning: their shades in
// the classic Windows scheme, which is what a light desktop shows.
constexpr Colour ClassicShade(Colour colour)
{
    return colour == kLightSquareColour ? 0x00FFFFFF : colour == kDarkSquareColour ? 0x00C0C0C0 : colour;
}

// Where a front end puts the markers and the squares' spoken names.
class BoardScreen {
public:
    virtual ~BoardScreen() = default;
    // Marker iDame to (top, left) in twips; `place` says where, for the ear.
    virtual void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) = 0;
    virtual void RaiseMarker(std::int16_t iDame) = 0;
    virtual void NameSquare(std::int16_t iField, const std::string& name) = 0;
};

// The markers and the squares' names as the game last set them. A search
// moves markers far more often than a screen can show them: their moves wait
// here until the front end shows the board. A square's name follows its colour
// at once, and the markers' squares when they are shown.
class BoardOnScreen {
public:
    explicit BoardOnScreen(BoardScreen& screen) : screen_(screen) {}

    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left);
    void MarkerToFront(std::int16_t iDame);
    void SetSquareColour(std::int16_t iField, Colour colour);
    // The screen catches up with the markers.
    void Show();

private:
    void Rename(std::int16_t iField);

    struct Marker {
        int top = 0;  // where the game put it, in twips
        int left = 0;
        std::int16_t iField = kNone;   // the square the game put it on
        std::int16_t shownOn = kNone;  // the square the screen shows it on
        bool moved = false;            // the screen has yet to follow
    };
    BoardScreen& screen_;
    std::array<Marker, kQueens> markers_{};
    std::vector<std::int16_t> markersToFront_;      // in the order the game brought them to the front
    std::array<Colour, kSquares> squareColours_{};  // as the game set them
    std::array<std::string, kSquares> names_;       // as the screen has them
};

}  // namespace velmar::ui
