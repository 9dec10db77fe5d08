#include "frm_velmar.h"

#include <utility>

#include "clock_random.h"
#include "layout.h"
#include "screen_fit.h"
#include "status_line.h"
#include "text.h"

namespace velmar::win32 {
namespace {

// Fixed single border, title bar with system menu and close box, no minimize or maximize box.
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;

std::pair<const wchar_t*, DWORD> ClassAndStyle(layout::Kind kind)
{
    switch (kind) {
    case layout::Kind::CommandButton:
        return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
    case layout::Kind::CheckBox:
        return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP};
    case layout::Kind::StatusLabel:
        break;
    }
    return {L"STATIC", SS_CENTER | WS_BORDER};
}

// Why the last call failed: a call that failed without saying why still failed.
DWORD FailureReason()
{
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_INVALID_WINDOW_HANDLE;
}

// The work area of the screen the window wants to open on.
layout::Rect WorkArea(const RECT& wanted)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace

FrmVelmar::FrmVelmar(HINSTANCE instance, const ui::Settings& start, std::function<void(const ui::Settings&)> keep)
    : instance_(instance),
      scale_(ScreenScale()),
      palette_(DesktopPalette()),
      gdi_(instance, scale_, palette_),
      keep_(std::move(keep)),
      clock_(routing_)
{
    RegisterClasses();
    if (!CreateMainWindow()) {
        return;  // Show() tells why
    }
    BuildControls();
    BuildBrett();
    info_.emplace(instance_, routing_,
                  InfoDialogHandlers{[this] { Deliver({ui::InputKind::InfoOk}); },
                                     [this] { Deliver({ui::InputKind::InfoDoubleClick}); }},
                  gdi_, scale_);
    history_.emplace(
        instance_, controls_.window, routing_, gdi_, scale_, palette_,
        HistoryHandlers{[this](ui::Input input) { Deliver(input); },
                        [this](bool subSteps) {
                            return ui::StepLog(view_->game(), view_->texts(), {input_->tempo(), subSteps});
                        },
                        [this](std::string_view notice) {
                            view_->history().SetNotice(std::string(notice));
                            view_->history().Refresh();
                        },
                        LessonHandlers{[this](ui::Input input) { Deliver(input); },
                                       [this] { return view_->history().TickLesson(); },
                                       [this]() -> ui::TextbookLesson& { return view_->history().lesson(); },
                                       [this](std::string_view notice) {
                                           view_->history().lesson().SetNotice(std::string(notice));
                                           view_->history().Refresh();
                                       }}});
    routing_.paneKeys = [this](const MSG& message) { return history_->TakeKey(message); };
    view_.emplace(controls_, *brett_, *info_, *history_, routing_, clock_, [this] { ShowLanguage(); });
    view_->FixRandomSeed(ui::SeedFromEnvironment());
    input_.emplace(*view_, static_cast<ui::FrontEnd&>(*this));
    extras_.emplace(instance_, controls_, *input_, view_->texts(), gdi_, scale_);
    routing_.keys = extras_->keys();
    brett_->ShowLanguage(view_->texts());
    Form_Load(view_->game());
    input_->Start(start);
    view_->ShowBoard();
}

void FrmVelmar::ShowLanguageForThisStart(ui::Language language)
{
    if (input_) {
        input_->ShowLanguageForThisStart(language);
    }
}

// The main window's captions but the start button's, which the view shows,
// and every other window's texts. The check box's caption takes the largest
// font in which it fits, as at the start.
void FrmVelmar::ShowLanguage()
{
    const ui::Texts& texts = view_->texts();
    SetWindowTextW(controls_.window, Widen(texts(layout::kCaption)).c_str());
    for (const layout::ControlLayout& entry : layout::kControls) {
        if (entry.control == Control::cmdStart || entry.kind == layout::Kind::StatusLabel) {
            continue;
        }
        HWND control = controls_.control(entry.control);
        const std::string caption = texts(entry.caption);
        if (entry.kind == layout::Kind::CheckBox) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.CheckBoxFont(caption)), FALSE);
        }
        SetWindowTextW(control, Widen(caption).c_str());
    }
    brett_->ShowLanguage(texts);
    info_->ShowLanguage(texts);
    history_->ShowLanguage(texts);
    if (extras_) {
        extras_->ShowLanguage();
    }
}

std::string FrmVelmar::OpenLink(const ui::Moment& moment)
{
    return input_ ? input_->OpenLink(moment) : "";  // no window, which Show() tells
}

std::string FrmVelmar::OpenTextbookLink(const ui::TextbookMoment& moment)
{
    return input_ ? input_->OpenTextbookLink(moment) : "";
}

void FrmVelmar::ShowTempo(ui::Tempo tempo)
{
    extras_->ShowTempo(tempo);
}

void FrmVelmar::ShowHelp()
{
    extras_->ShowHelp();
}

void FrmVelmar::KeepSettings(const ui::Settings& settings)
{
    if (keep_) {
        keep_(settings);
    }
}

void FrmVelmar::ShowCursor(std::int16_t iField)
{
    brett_->ShowCursor(iField);
}

// After every input: a window closed while a search ran goes once the search has left its loop.
void FrmVelmar::Deliver(ui::Input input)
{
    input_->Deliver(input);
    FinishClosing();
}

void FrmVelmar::RegisterClasses() const
{
    Brett::Register(instance_);
    RegisterWindowClass(instance_, kMainClass, WindowProc, 0, &gdi_);
}

// The inner area at its place on the screen, or the nearest place that keeps
// the window on a small screen.
bool FrmVelmar::CreateMainWindow()
{
    RECT frame{0, 0, scale_.Px(layout::kInnerWidth), scale_.Px(layout::kInnerHeight)};
    AdjustWindowRectEx(&frame, kMainStyle, FALSE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const RECT wanted{scale_.Px(layout::kScreenLeft) + frame.left, scale_.Px(layout::kScreenTop) + frame.top,
                      scale_.Px(layout::kScreenLeft) + frame.left + width,
                      scale_.Px(layout::kScreenTop) + frame.top + height};
    const layout::Rect place = ui::FitOnScreen({wanted.left, wanted.top, width, height}, WorkArea(wanted));
    controls_.window = CreateWindowExW(0, kMainClass, Widen(layout::kCaption).c_str(), kMainStyle, place.left,
                                       place.top, place.width, place.height, nullptr, nullptr, instance_, this);
    routing_.mainWindow = controls_.window;
    creationError_ = controls_.window == nullptr ? FailureReason() : ERROR_SUCCESS;
    return controls_.window != nullptr;
}

// Made in the focus order, so that Tab follows it; the status line takes no focus.
void FrmVelmar::BuildControls()
{
    const auto create = [this](const layout::ControlLayout& entry) {
        const auto [windowClass, style] = ClassAndStyle(entry.kind);
        const RECT place = scale_.PxRect(entry.rect);
        HWND control = CreateWindowExW(
            0, windowClass, Widen(entry.caption).c_str(),
            kChildStyle | style | (entry.visible ? WS_VISIBLE : 0) | (entry.enabled ? 0 : WS_DISABLED), place.left,
            place.top, place.right - place.left, place.bottom - place.top, controls_.window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(entry.control))), instance_, nullptr);
        HFONT font = entry.kind == layout::Kind::CheckBox ? gdi_.CheckBoxFont(entry.caption) : gdi_.messageFont;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        controls_.controls.at(static_cast<std::size_t>(entry.control)) = control;
    };
    for (const Control control : layout::kFocusOrder) {
        create(layout::LayoutOf(control));
    }
    create(layout::LayoutOf(Control::lblStatus));
    FitTextsOnOneLine(controls_.control(Control::lblStatus), gdi_.fittingSizes);
}

// The last focus stop.
void FrmVelmar::BuildBrett()
{
    brett_.emplace(instance_, controls_.window, kBrettId, scale_, palette_,
                   [this](ui::Input input) { Deliver(input); });
}

// The focus, which wakes the input method, comes once the window is on the
// screen, still before its first paint; the tooltips after that paint.
DWORD FrmVelmar::Show()
{
    if (controls_.window == nullptr) {
        return creationError_;
    }
    SetLastError(ERROR_SUCCESS);
    ShowWindow(controls_.window, SW_SHOW);
    if (IsWindowVisible(controls_.window) == FALSE) {
        return FailureReason();
    }
    SetFocus(controls_.control(layout::kFocusOrder.front()));
    UpdateWindow(controls_.window);
    history_->OwnerShown();
    extras_->AddTooltips();
    return ERROR_SUCCESS;
}

int FrmVelmar::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        RouteMessage(message, routing_);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK FrmVelmar::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<FrmVelmar*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->input_ == std::nullopt || self->destroyed_) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT FrmVelmar::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case Win32BoardView::kShowBoardMessage:
        view_->ShowScheduledBoard();
        return 0;
    case WM_CONTEXTMENU:
        extras_->ShowMenu(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_INITMENUPOPUP:
        extras_->UpdateMenu();
        return 0;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == controls_.control(Control::lblStatus)) {
            return StatusColours(reinterpret_cast<HDC>(wParam));
        }
        break;
    case WM_ACTIVATE:
        // A window that is not a dialog keeps its focused control over a dialog's showing itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            focusBeforeDeactivation_ = IsChild(controls_.window, focus) != 0 ? focus : focusBeforeDeactivation_;
        } else if (focusBeforeDeactivation_ != nullptr) {
            SetFocus(focusBeforeDeactivation_);
        }
        return 0;
    case WM_CLOSE:
        Form_Unload(view_->game());
        // A context menu opened in a search's event processing holds the search, and the closing waits for the search.
        EndMenu();
        FinishClosing();
        return 0;
    case WM_DESTROY:
        destroyed_ = true;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(controls_.window, message, wParam, lParam);
}

// Its own background, so its own text colour too: readable on any desktop.
LRESULT FrmVelmar::StatusColours(HDC dc) const
{
    const COLORREF back = palette_(kLightSquareColour);
    SetBkColor(dc, back);
    SetTextColor(dc, TextColourOn(back));
    return reinterpret_cast<LRESULT>(gdi_.statusBack);
}

// A menu item or a key of the command table, a button's click, or Enter: the
// main window is no dialog, so Enter comes as IDOK and clicks the focused
// command button, as Space does.
void FrmVelmar::OnCommand(int id, WORD code)
{
    if (const std::optional<std::size_t> command = extras_->CommandOf(id)) {
        Deliver({ui::InputKind::Command, static_cast<int>(*command)});
    } else if (id == IDOK) {
        ClickFocusedButton();
    } else if (code == BN_CLICKED) {
        for (const layout::ControlLayout& control : layout::kControls) {
            if (id == ControlId(control.control)) {
                Deliver({ui::InputKind::Click, static_cast<int>(control.control)});
            }
        }
    }
}

void FrmVelmar::ClickFocusedButton()
{
    HWND focus = GetFocus();
    for (const layout::ControlLayout& control : layout::kControls) {
        if (control.kind == layout::Kind::CommandButton && focus == controls_.control(control.control)) {
            SendMessageW(focus, BM_CLICK, 0, 0);
        }
    }
}

void FrmVelmar::FinishClosing()
{
    const Game& game = view_->game();
    if (game.bUnloaded && !game.bBusy && !destroyed_) {
        DestroyWindow(controls_.window);
    }
}

}  // namespace velmar::win32
