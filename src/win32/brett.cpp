#include "brett.h"

#include <optional>
#include <utility>

#include "brett_accessible.h"
#include "cursor_rules.h"
#include "gdi_objects.h"
#include "layout.h"
#include "spoken_names.h"
#include "text.h"

namespace velmar::win32 {
namespace {

// The squares and, left of them, the markers' parking place.
constexpr layout::Rect kPlayArea = {layout::DameLeft(kParkingColumn), layout::kBoardTop,
                                    layout::kBoardLeft + layout::kBoardSide - layout::DameLeft(kParkingColumn),
                                    layout::kBoardSide};

// Moves by the negative of the given point: this turns the parent's coordinates into the board
// window's own when given origin_.
RECT Offset(RECT rect, POINT by)
{
    OffsetRect(&rect, -by.x, -by.y);
    return rect;
}

POINT PointOf(LPARAM lParam)
{
    // The casts keep the sign: while the mouse is captured, points left of or above the window are
    // negative.
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

void FillWithDcBrush(HDC dc, const RECT& rect, COLORREF colour)
{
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

// The disc fills the box's height, centred in its width.
RECT DiscOf(const RECT& box)
{
    const int height = box.bottom - box.top;
    // A box from x 100 to 122 with height 16 gives left 100 + (22 - 16) / 2 = 103 and right 119.
    const int left = box.left + (box.right - box.left - height) / 2;
    return {left, box.top, left + height, box.bottom};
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

// Child 0 means the object itself in Microsoft Active Accessibility, so parts shift by one: square
// 0 is child 1, marker 0 (part 64) is child 65.
constexpr LONG ChildId(int part)
{
    return part + 1;
}

}  // namespace

Brett::Brett(HINSTANCE instance, HWND parent, int id, const Scale& scale, const Palette& palette,
             std::function<void(ui::Input)> deliver)
    : scale_(scale), palette_(palette), deliver_(std::move(deliver))
{
    const RECT place = scale_.PxRect(kPlayArea);
    // Every later FeldPlace and PlaceMarker subtracts this origin, so it must be set before either
    // is used.
    origin_ = {place.left, place.top};
    // The list holds each marker once, back to front; at the start marker 7 lies on top.
    for (std::int16_t i = 0; i < kQueens; ++i) {
        drawingOrder_.push_back(i);
    }
    // The last argument hands this object to WindowProc, which stores it with the window at
    // WM_NCCREATE.
    window_ = CreateWindowExW(0, kBrettClass, Widen(ui::kBoardName).c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | WS_TABSTOP, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

Brett::~Brett()
{
    // The accessible object is detached here, not deleted.
    if (accessible_ != nullptr) {
        accessible_->Detach();
    }
    // If the board was never painted, canvas_ is still null and the call has no effect.
    DeleteObject(canvas_);
}

void Brett::Register(HINSTANCE instance)
{
    RegisterWindowClass(instance, kBrettClass, WindowProc);
}

LRESULT CALLBACK Brett::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<Brett*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until CreateWindowExW has returned, window_ does not hold this handle. Messages sent during
    // creation therefore get the default handling, and no handler runs on a half-built object.
    if (self == nullptr || self->window_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT Brett::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        // A press beside the squares stores kNone, which OnButtonUp later takes as no click.
        pressed_ = FeldAt(PointOf(lParam));
        SetCapture(window_);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointOf(lParam));
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_GETDLGCODE: {
        // The arrows and Enter are the board's; Tab still leaves it.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_KEYDOWN:
        OnKey(wParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocusChange();
        return 0;
    case WM_GETOBJECT:
        // Only the low 32 bits of lParam carry the object ID, and OBJID_CLIENT is negative, so the
        // comparison needs the cast in a 64-bit build.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            return AccessibleObject(wParam);
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Brett::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    HDC canvas = CreateCompatibleDC(dc);
    // The bitmap is made once, at the size of the first paint, and kept for later ones. It must be
    // made from the window's DC: a fresh memory DC holds a monochrome bitmap, and one compatible
    // with it would be monochrome too.
    if (canvas_ == nullptr) {
        canvas_ = CreateCompatibleBitmap(dc, client.right, client.bottom);
    }
    HGDIOBJ before = SelectObject(canvas, canvas_);
    // Everything is redrawn off screen, but only the update rectangle is copied, so overlapping
    // squares and discs do not flicker.
    PaintParts(canvas);
    const RECT& update = paint.rcPaint;
    BitBlt(dc, update.left, update.top, update.right - update.left, update.bottom - update.top, canvas, update.left,
           update.top, SRCCOPY);
    // canvas_ outlives this DC, so it is taken out before the DC is deleted; a bitmap still
    // selected could not be selected elsewhere or deleted.
    SelectObject(canvas, before);
    DeleteDC(canvas);
    EndPaint(window_, &paint);
}

// Squares in their order, so that each one's border lies on its left and
// upper neighbours' borders; then the frame; then the markers, front one last.
void Brett::PaintParts(HDC dc) const
{
    RECT client;
    GetClientRect(window_, &client);
    // The squares leave the parking place uncovered, so the background has to be filled here, also
    // to wipe out a marker's old disc.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    for (std::int16_t i = 0; i < kSquares; ++i) {
        const RECT square = FeldPlace(i);
        FillWithDcBrush(dc, square, colours_.at(static_cast<std::size_t>(i)));
        FrameRect(dc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    if (GetFocus() == window_) {
        PaintKeyboardFrame(dc, FeldPlace(cursor_));
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(DC_BRUSH));
    for (const std::int16_t iDame : drawingOrder_) {
        const RECT disc = DiscOf(damen_.at(static_cast<std::size_t>(iDame)).box);
        SetDCBrushColor(dc, layout::kDameFill.at(static_cast<std::size_t>(iDame)));
        Ellipse(dc, disc.left, disc.top, disc.right, disc.bottom);
    }
}

RECT Brett::FeldPlace(std::int16_t iField) const
{
    return Offset(scale_.PxRect(layout::FeldRect(iField)), origin_);
}

// Neighbours share a border line: the square painted over it takes it.
std::int16_t Brett::FeldAt(POINT point) const
{
    // Counted in twips from the board's left edge, square 0 spans 0 to 510 and square 1 starts at
    // 495, so the point 500 belongs to square 1. Searching backwards finds it first.
    for (std::int16_t i = kSquares - 1; i >= 0; --i) {
        const RECT square = FeldPlace(i);
        if (PtInRect(&square, point) != 0) {
            return i;
        }
    }
    return kNone;
}

// Windows also reports a move to a resting mouse, as when a click lets the
// mouse go or a menu closes: that is no move. A mouse that comes back to
// where it left the board has moved.
void Brett::OnMouseMove(POINT point)
{
    // Windows drops the tracking request once it has sent WM_MOUSELEAVE, so each return to the
    // board asks anew. If the request fails, the next move tries again.
    if (!trackingLeave_) {
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, window_, 0};
        trackingLeave_ = TrackMouseEvent(&leave) != 0;
    }
    const DWORD position = GetMessagePos();
    const std::int16_t iField = FeldAt(point);
    // The exchange comes first in the condition so that the position is recorded even when the
    // mouse is beside the squares. An empty mousePosition_ differs from every position, so the
    // first move after leaving always counts.
    if (std::exchange(mousePosition_, position) != position && iField != kNone) {
        deliver_({ui::InputKind::FeldMove, iField});
    }
}

// A window that opens over the resting mouse, such as the context menu, ends
// the tracking too: the mouse has left only when it is off the board.
void Brett::OnMouseLeave()
{
    trackingLeave_ = false;
    POINT cursor{};
    RECT client{};
    GetCursorPos(&cursor);
    ScreenToClient(window_, &cursor);
    GetClientRect(window_, &client);
    if (PtInRect(&client, cursor) == 0) {
        mousePosition_.reset();
    }
}

// A click is a press and a release on the same square, as with buttons.
void Brett::OnButtonUp(POINT point)
{
    // Without the capture, the press did not begin here or something else has taken the mouse
    // since.
    if (GetCapture() != window_) {
        return;
    }
    ReleaseCapture();
    // pressed_ is cleared before deliver_ runs, so a handler that processes further messages finds
    // no stale press.
    const std::int16_t iField = std::exchange(pressed_, kNone);
    if (iField != kNone && FeldAt(point) == iField) {
        deliver_({ui::InputKind::FeldClick, iField});
    }
}

// Reports the key without moving cursor_; the receiver answers with ShowCursor. Other keys are
// ignored.
void Brett::OnKey(WPARAM key)
{
    if (const std::optional<ui::CursorKey> move = CursorKeyOf(key)) {
        deliver_({ui::InputKind::CursorKey, static_cast<int>(*move)});
    } else if (key == VK_SPACE || key == VK_RETURN) {
        deliver_({ui::InputKind::CursorClick});
    }
}

// The old square must be invalidated before cursor_ changes, or its frame would stay on screen.
// OnFocusChange then invalidates the new square and announces it.
void Brett::ShowCursor(std::int16_t iField)
{
    Invalidate(FeldPlace(cursor_));
    cursor_ = iField;
    OnFocusChange();
}

// The frame shows while the board has the focus; a screen reader hears the framed square.
void Brett::OnFocusChange()
{
    Invalidate(FeldPlace(cursor_));
    if (GetFocus() == window_) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, ChildId(cursor_));
    }
}

void Brett::Invalidate(const RECT& rect)
{
    InvalidateRect(window_, &rect, FALSE);
}

void Brett::PaintSquare(std::int16_t iField, Colour colour)
{
    // The palette is applied when the colour is stored, so colours_ holds values that PaintParts
    // can use directly.
    colours_.at(static_cast<std::size_t>(iField)) = palette_(colour);
    Invalidate(FeldPlace(iField));
}

void Brett::NameSquare(std::int16_t iField, const std::string& name)
{
    // The name is stored before the event goes out, since a screen reader may ask for it in
    // response.
    names_.at(static_cast<std::size_t>(iField)) = Widen(name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, ChildId(iField));
}

void Brett::PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place)
{
    Dame& dame = damen_.at(static_cast<std::size_t>(iDame));
    // Both boxes need repainting: the old one to uncover what lay beneath, the new one to show the
    // disc. A marker parked in column -2 has left 340 twips, the play area's own left edge, so its
    // box starts at x = 0.
    Invalidate(dame.box);
    dame.box = Offset(scale_.PxRect({left, top, layout::kDameWidth, layout::kDameHeight}), origin_);
    dame.place = Widen(place);
    Invalidate(dame.box);
    NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window_, OBJID_CLIENT, ChildId(kSquares + iDame));
}

void Brett::ShowLanguage(const ui::Texts& texts)
{
    SetWindowTextW(window_, Widen(texts(ui::kBoardName)).c_str());
    for (std::int16_t iDame = 0; iDame < kQueens; ++iDame) {
        damen_.at(static_cast<std::size_t>(iDame)).name = Widen(ui::DameName(texts, iDame));
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, ChildId(kSquares + iDame));
    }
}

void Brett::RaiseMarker(std::int16_t iDame)
{
    // Removing before appending keeps each marker in the list once: raising 2 in 0 to 7 gives 0,
    // 1, 3, 4, 5, 6, 7, 2.
    std::erase(drawingOrder_, iDame);
    drawingOrder_.push_back(iDame);
    Invalidate(damen_.at(static_cast<std::size_t>(iDame)).box);
}

BrettPart Brett::Part(int part) const
{
    if (part < kSquares) {
        const auto iField = static_cast<std::int16_t>(part);
        return {names_.at(static_cast<std::size_t>(part)), L"", FeldPlace(iField), true};
    }
    const auto iDame = static_cast<std::int16_t>(part - kSquares);
    const Dame& dame = damen_.at(static_cast<std::size_t>(iDame));
    return {dame.name, dame.place, DiscOf(dame.box), false};
}

int Brett::PartAt(POINT point) const
{
    // Goes from the front marker to the back one, so the topmost wins where discs overlap. The
    // test uses the disc's bounding square, corners included. Mouse clicks differ: they go by
    // FeldAt, which ignores markers.
    for (auto i = drawingOrder_.rbegin(); i != drawingOrder_.rend(); ++i) {
        const RECT disc = DiscOf(damen_.at(static_cast<std::size_t>(*i)).box);
        if (PtInRect(&disc, point) != 0) {
            return kSquares + *i;
        }
    }
    const std::int16_t iField = FeldAt(point);
    return iField == kNone ? -1 : iField;
}

int Brett::FocusedPart() const
{
    // -1 stands for no focused part, as it does for no hit in PartAt.
    return GetFocus() == window_ ? cursor_ : -1;
}

LRESULT Brett::AccessibleObject(WPARAM wParam)
{
    // Created at the first request and then reused until the destructor detaches it.
    if (accessible_ == nullptr) {
        accessible_ = new BrettAccessible(*this);
    }
    return accessible_->Answer(wParam);
}

}  // namespace velmar::win32
