#pragma once

#include <cstdint>
#include <string_view>

#include "board.h"

namespace velmar {

// &H00BBGGRR& values; 0x80000000 + n names system colour n of the desktop.
using Colour = std::uint32_t;

inline constexpr Colour kLightSquareColour = 0x80000009;  // COLOR_CAPTIONTEXT
inline constexpr Colour kDarkSquareColour = 0x8000000F;   // COLOR_BTNFACE
inline constexpr Colour kOccupiedSquareColour = 0x00C0FFFF;
inline constexpr Colour kHintSquareColour = 0x00C0FFC0;  // pale green: "Tipp"

// The main window's controls that the game addresses by name.
enum class Control { cmdInfo, cmdClear, cmdSetzen, cmdStart, cmdStop, cmdExit, cmdCheck, chkColor, lblStatus };

enum class Window { frmVelmar, frmInfo };

// The value of a check box. The player's clicks toggle between the first two.
enum class CheckBoxValue : std::int16_t { Unchecked = 0, Checked = 1, Grayed = 2 };

// Everything the game asks of the window platform. Positions are twips, texts UTF-8.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual void SetSquareColour(std::int16_t iField, Colour colour) = 0;
    // Sets the marker's top edge, then its left edge.
    virtual void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left) = 0;
    virtual void MarkerToFront(std::int16_t iDame) = 0;
    virtual void SetStatusText(std::string_view text) = 0;
    virtual void SetButtonEnabled(Control button, bool enabled) = 0;
    virtual void SetStartCaption(std::string_view caption) = 0;
    virtual bool IsCheckButtonVisible() const = 0;
    virtual void SetCheckButtonVisible(bool visible) = 0;
    virtual CheckBoxValue ReadCheckBox() const = 0;
    // Runs queued input and paints; other handlers may run inside.
    virtual void ProcessPendingEvents() = 0;
    // Returns when the info dialog has been closed.
    virtual void ShowInfoDialog() = 0;
    virtual void CloseWindow(Window window) = 0;
    virtual void SeedRandom() = 0;
    // Uniform in [0, 1).
    virtual double NextRandom() = 0;
};

}  // namespace velmar
