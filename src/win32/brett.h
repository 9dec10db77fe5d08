#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "catalogue.h"
#include "input_path.h"
#include "pending_board.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

class BrettAccessible;

inline constexpr wchar_t kBrettClass[] = L"VelmarBrett";

// One of the board's parts as a screen reader sees it.
struct BrettPart {
    std::wstring name;
    std::wstring description;
    RECT place{};  // in the board window's client area
    bool isSquare = true;
};

// The board's one window: the squares, the keyboard's frame and the markers
// in their drawing order, painted by it, the mouse and the keys read by it,
// and each square and marker named to screen readers through its accessible
// object. One window, not 73: under wine every window costs the start round
// trips to wine's server.
//
// It covers the squares and the markers' parking place beside them.
class Brett final : public ui::BoardPainter {
public:
    static constexpr int kParts = kSquares + kQueens;  // squares first, then markers

    // `deliver` takes the clicks and mouse moves on the squares and the keys of the frame.
    Brett(HINSTANCE instance, HWND parent, int id, const Scale& scale, const Palette& palette,
          std::function<void(ui::Input)> deliver);
    ~Brett() override;
    Brett(const Brett&) = delete;
    Brett& operator=(const Brett&) = delete;

    static void Register(HINSTANCE instance);

    HWND window() const { return window_; }

    void PaintSquare(std::int16_t iField, Colour colour) override;
    void NameSquare(std::int16_t iField, const std::string& name) override;
    // (top, left) in the main window's twips.
    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override;
    void RaiseMarker(std::int16_t iDame) override;
    // The keyboard's frame has moved onto the square.
    void ShowCursor(std::int16_t iField);
    // The board's and the markers' names in the language of `texts`; the
    // squares' come through NameSquare.
    void ShowLanguage(const ui::Texts& texts);

    BrettPart Part(int part) const;
    // The part at a point of the client area, markers over squares; -1 for none.
    int PartAt(POINT point) const;
    // The framed square's part while the board has the focus, else -1.
    int FocusedPart() const;

private:
    struct Dame {
        RECT box{};  // in the client area
        std::wstring name;
        std::wstring place;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void PaintParts(HDC dc) const;
    RECT FeldPlace(std::int16_t iField) const;
    std::int16_t FeldAt(POINT point) const;
    void OnMouseMove(POINT point);
    void OnMouseLeave();
    void OnButtonUp(POINT point);
    void OnKey(WPARAM key);
    void OnFocusChange();
    void Invalidate(const RECT& rect);
    LRESULT AccessibleObject(WPARAM wParam);

    const Scale& scale_;
    const Palette& palette_;
    std::function<void(ui::Input)> deliver_;
    POINT origin_{};  // the client area's place in the main window
    HWND window_ = nullptr;
    std::array<COLORREF, kSquares> colours_{};
    std::array<std::wstring, kSquares> names_;
    std::array<Dame, kQueens> damen_{};
    std::vector<std::int16_t> drawingOrder_;  // of the markers, the front one last
    std::int16_t cursor_ = 0;                 // the keyboard's frame, as the input path last moved it
    std::int16_t pressed_ = kNone;            // the square a mouse button went down on
    std::optional<DWORD> mousePosition_;      // of the last mouse move, in screen coordinates
    bool trackingLeave_ = false;              // WM_MOUSELEAVE is asked for
    HBITMAP canvas_ = nullptr;                // each paint is drawn here first, so nothing flickers
    BrettAccessible* accessible_ = nullptr;
};

}  // namespace velmar::win32
