/*
 * Implements three child window classes: squares, markers, and an input-only board window that
 * takes the keyboard focus. Their state lives in window extra bytes, not in C++ objects, so it
 * lasts as long as the window does. Mouse and key messages go to the parent as WM_COMMAND, which
 * carries only an ID, a code and a handle; the parent asks BrettSquare for the square. In return
 * it sets colour and frame through the setters, and the next WM_PAINT reads them.
 * RegisterBoardClasses must run before a window of these classes is created.
 */
#include "board_controls.h"

#include <optional>

#include "cursor_rules.h"
#include "gdi_objects.h"

namespace velmar::win32 {
namespace {

// Window extra bytes of the classes.
constexpr int kFeldColourSlot = 0;
// Slots are byte offsets: the second starts behind the first LONG_PTR, so at 8 in a 64-bit build.
constexpr int kFeldFramedSlot = sizeof(LONG_PTR);
constexpr int kDameFillSlot = 0;
constexpr int kBrettSquareSlot = 0;

// SendMessageW returns only after the parent has handled the code, so a caller must store its new
// state before it notifies.
void Notify(HWND control, WORD code)
{
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

void FillWithDcBrush(HDC dc, const RECT& rect, COLORREF colour)
{
    // The stock DC brush takes its colour from the device context, so there is no brush to create
    // or delete.
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A 2-pixel black frame with a white line inside it, just inside the square's
// border: seen on the light, the dark and the coloured squares alike.
void PaintKeyboardFrame(HDC dc, RECT rect)
{
    const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    for (int line = 0; line < 2; ++line) {
        InflateRect(&rect, -1, -1);
        FrameRect(dc, &rect, black);
    }
    InflateRect(&rect, -1, -1);
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void PaintFeld(HWND feld)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(feld, &paint);
    RECT rect;
    GetClientRect(feld, &rect);
    FillWithDcBrush(dc, rect, static_cast<COLORREF>(GetWindowLongPtrW(feld, kFeldColourSlot)));
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (GetWindowLongPtrW(feld, kFeldFramedSlot) != 0) {
        PaintKeyboardFrame(dc, rect);
    }
    EndPaint(feld, &paint);
}

// A click is a press and a release on the same square, as with buttons.
LRESULT CALLBACK FeldProc(HWND feld, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintFeld(feld);
        return 0;
    case WM_ERASEBKGND:
        // Claims the erasing as done: PaintFeld fills the whole client area, and a background
        // drawn first would flicker.
        return 1;
    case WM_LBUTTONDOWN:
        // With the capture, the release arrives here even when the mouse has left the square
        // meanwhile.
        SetCapture(feld);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == feld) {
            ReleaseCapture();
            RECT rect;
            GetClientRect(feld, &rect);
            // Captured coordinates can be negative: x = -3 arrives as the word 65533, and only the
            // cast to short turns it back.
            if (PtInRect(&rect, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))})) {
                Notify(feld, kFeldClicked);
            }
        }
        return 0;
    case WM_MOUSEMOVE:
        Notify(feld, kFeldMouseMove);
        return 0;
    default:
        return DefWindowProcW(feld, message, wParam, lParam);
    }
}

// The disc fills the box's height, centred in its width.
RECT DiscOf(int width, int height)
{
    // A box 22 wide and 16 high gives left (22 - 16) / 2 = 3, so the disc spans 3 to 19.
    const int left = (width - height) / 2;
    return {left, 0, left + height, height};
}

void PaintDame(HWND dame)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dame, &paint);
    RECT box;
    GetClientRect(dame, &box);
    const RECT disc = DiscOf(box.right, box.bottom);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc, static_cast<COLORREF>(GetWindowLongPtrW(dame, kDameFillSlot)));
    Ellipse(dc, disc.left, disc.top, disc.right, disc.bottom);
    EndPaint(dame, &paint);
}

// Shaped as its disc, so the square shows around it.
LRESULT CALLBACK DameProc(HWND dame, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The pointer is really the colour that DameFill packed; it is unpacked here, before the
        // first paint needs it.
        SetWindowLongPtrW(dame, kDameFillSlot, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        const RECT disc = DiscOf(create->cx, create->cy);
        // The system owns the region once it is set, so it must not be deleted or used here
        // afterwards.
        SetWindowRgn(dame, CreateEllipticRgn(disc.left, disc.top, disc.right + 1, disc.bottom + 1), FALSE);
        return 0;
    }
    case WM_PAINT:
        PaintDame(dame);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        return HTTRANSPARENT;  // the square beneath takes the mouse
    default:
        return DefWindowProcW(dame, message, wParam, lParam);
    }
}

std::optional<ui::CursorKey> CursorKeyOf(WPARAM key)
{
    switch (key) {
    case VK_LEFT:
        return ui::CursorKey::Left;
    case VK_RIGHT:
        return ui::CursorKey::Right;
    case VK_UP:
        return ui::CursorKey::Up;
    case VK_DOWN:
        return ui::CursorKey::Down;
    case VK_HOME:
        return ui::CursorKey::Home;
    case VK_END:
        return ui::CursorKey::End;
    default:
        return std::nullopt;
    }
}

void OnBrettKey(HWND brett, WPARAM key)
{
    if (const std::optional<ui::CursorKey> move = CursorKeyOf(key)) {
        const std::int16_t target = ui::MoveCursor(BrettSquare(brett), *move);
        // At an edge the target may equal the current square; then the parent hears nothing.
        // Otherwise the slot is written first, so that BrettSquare already gives the new square
        // while the parent handles the code.
        if (target != BrettSquare(brett)) {
            SetWindowLongPtrW(brett, kBrettSquareSlot, target);
            Notify(brett, kBrettMoved);
        }
    } else if (key == VK_SPACE || key == VK_RETURN) {
        Notify(brett, kBrettClicked);
    }
}

// Lies under the squares: its parent paints the frame on the square it names.
LRESULT CALLBACK BrettProc(HWND brett, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // The arrows and Enter are the board's; Tab still leaves it.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        // The dialog manager passes a MSG when it asks about one key and null when it asks in
        // general. Claiming just Enter leaves Tab and Escape to the dialog.
        const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_KEYDOWN:
        OnBrettKey(brett, wParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Gain and loss send the same code; the parent has to find out for itself which it was.
        Notify(brett, kBrettFocus);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProcW(brett, message, wParam, lParam);
    }
}

}  // namespace

void RegisterBoardClasses(HINSTANCE instance)
{
    // The last argument must cover every slot the class uses. Extra bytes start as zero, so a new
    // square is black and unframed and the board's frame starts on square 0.
    RegisterWindowClass(instance, kFeldClass, FeldProc, 2 * sizeof(LONG_PTR));
    RegisterWindowClass(instance, kDameClass, DameProc, sizeof(LONG_PTR));
    RegisterWindowClass(instance, kBrettClass, BrettProc, sizeof(LONG_PTR));
}

void SetFeldColour(HWND feld, COLORREF colour)
{
    // An unchanged colour causes no repaint, so recolouring the whole board costs only the squares
    // that differ.
    if (static_cast<COLORREF>(GetWindowLongPtrW(feld, kFeldColourSlot)) != colour) {
        SetWindowLongPtrW(feld, kFeldColourSlot, static_cast<LONG_PTR>(colour));
        InvalidateRect(feld, nullptr, FALSE);
    }
}

void SetFeldFramed(HWND feld, bool framed)
{
    SetWindowLongPtrW(feld, kFeldFramedSlot, framed ? 1 : 0);
    InvalidateRect(feld, nullptr, FALSE);
}

std::int16_t BrettSquare(HWND brett)
{
    return static_cast<std::int16_t>(GetWindowLongPtrW(brett, kBrettSquareSlot));
}

}  // namespace velmar::win32
