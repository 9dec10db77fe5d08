#include "history_window.h"

#include "win32.h"

#include <commctrl.h>
#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "command_table.h"
#include "control_ids.h"
#include "layout.h"
#include "screen_fit.h"
#include "shape_painter.h"
#include "small_board.h"
#include "text.h"
#include "window_parts.h"

namespace velmar::win32 {
namespace {

constexpr wchar_t kSmallBoardClass[] = L"VelmarKleinesBrett";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT_PTR kShowPageTimer = 1;
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | ES_READONLY | ES_MULTILINE;
const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// Room the texts of a page may need: a reason runs to three lines, the
// square last tested to one.
constexpr int kStackLines = kBoardSize;
constexpr int kWhyLines = 3;
constexpr int kTriedLines = 1;
constexpr int kRecentLines = 4;
constexpr int kCounterRows = static_cast<int>(std::tuple_size_v<decltype(ui::HistoryPage::counters)>);
// The widest count a column makes room for.
constexpr wchar_t kWidestCount[] = L"0000000000";

// A control of the window, in the order of the keyboard's Tab; a label comes
// right before the control it names, where a screen reader looks for it and
// where its letter takes the keyboard.
const ui::HistoryWords& kWords = ui::kHistoryWords;

constexpr int kStepButtons[] = {kHistoryStepBackId, kHistoryStepForwardId, kHistorySubStepBackId,
                                kHistorySubStepForwardId, kHistoryRunEndId};

const Part kParts[] = {
    {kHistoryStateId, L"EDIT", "", kText | WS_TABSTOP},
    {kHistoryNoticeId, L"EDIT", "", kText | WS_TABSTOP},
    {kHistoryStepLabelId, L"STATIC", kWords.stepFieldLabel, kLabel},
    {kHistoryStepId, L"EDIT", "1", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {kHistoryStepArrowsId, UPDOWN_CLASSW, "",
     WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
    {kHistoryGoToId, L"BUTTON", kWords.goButtonLabel, kButton},
    {kHistoryCountersLabelId, L"STATIC", kWords.countersLabel, kLabel},
    {kHistoryCountersId, WC_LISTVIEWW, "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS,
     WS_EX_CLIENTEDGE},
    {kHistoryPositionLabelId, L"STATIC", kWords.position, kLabel},
    {kHistoryPositionId, L"EDIT", "", kText | WS_TABSTOP},
    {kHistorySliderId, TRACKBAR_CLASSW, kWords.slider, WS_CHILD | WS_TABSTOP | TBS_HORZ | TBS_NOTICKS},
    {kHistoryBoardLabelId, L"STATIC", kWords.smallBoard, kLabel},
    {kHistoryBoardId, kSmallBoardClass, "", WS_CHILD | WS_VISIBLE},
    {kHistoryStepBackId, L"BUTTON", kWords.stepBack, kButton},
    {kHistoryStepForwardId, L"BUTTON", kWords.stepForward, kButton},
    {kHistorySubStepBackId, L"BUTTON", kWords.subStepBack, kButton},
    {kHistorySubStepForwardId, L"BUTTON", kWords.subStepForward, kButton},
    {kHistoryRunEndId, L"BUTTON", kWords.runEnd, kButton},
    {kHistorySearchLabelId, L"STATIC", ui::kLessonWords.searchLabel, kLabel},
    {kHistorySearchId, WC_COMBOBOXW, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {kHistoryStackLabelId, L"STATIC", kWords.stackLabel, kLabel},
    {kHistoryStackId, L"LISTBOX", "", kList | WS_HSCROLL, WS_EX_CLIENTEDGE},
    {kHistoryCodeLabelId, L"STATIC", kWords.codeLabel, kLabel},
    {kHistoryCodeId, L"LISTBOX", "", kList, WS_EX_CLIENTEDGE},
    {kHistoryWhyLabelId, L"STATIC", kWords.whyLabel, kLabel},
    {kHistoryWhyId, L"EDIT", "", kText | WS_TABSTOP},
    {kHistoryTriedId, L"EDIT", "", kText | WS_TABSTOP},
    {kHistoryRecentLabelId, L"STATIC", kWords.recentLabel, kLabel},
    {kHistoryRecentId, L"LISTBOX", "", kList | WS_HSCROLL, WS_EX_CLIENTEDGE},
    {kHistoryCopyId, L"BUTTON", kWords.copyLogLabel, kButton},
    {kHistorySaveLogId, L"BUTTON", kWords.saveLogLabel, kButton},
    {kHistoryLogSubStepsId, L"BUTTON", kWords.logWithSubSteps, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {kHistorySavePictureId, L"BUTTON", kWords.savePictureOfBoth, kButton},
};

const Part& PartOf(int id)
{
    return *std::ranges::find(kParts, id, &Part::id);
}

// GDI+ is a system library, and its PNG encoder writes what every viewer reads.
bool WritePng(HBITMAP bitmap, const std::wstring& path)
{
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) {
        return false;
    }
    // The block ends the bitmap's life before GdiplusShutdown; no GDI+ object may outlive the
    // library's session.
    bool written = false;
    {
        Gdiplus::Bitmap image(bitmap, nullptr);
        written = image.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
    }
    Gdiplus::GdiplusShutdown(token);
    return written;
}

// The windows' client areas as they stand on the screen, side by side from
// the left, their tops in line.
HBITMAP PictureOf(std::initializer_list<HWND> windows)
{
    SIZE whole{};
    for (HWND window : windows) {
        RECT client;
        GetClientRect(window, &client);
        whole.cx += client.right;
        whole.cy = std::max(whole.cy, client.bottom);
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, whole.cx, whole.cy);
    HGDIOBJ previous = SelectObject(memory, picture);
    const RECT all{0, 0, whole.cx, whole.cy};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    int left = 0;
    for (HWND window : windows) {
        RECT client;
        GetClientRect(window, &client);
        HDC dc = GetDC(window);
        BitBlt(memory, left, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
        left += client.right;
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// A column of counts: the largest count or its heading.
int CountWidth(HWND counters, int padding, const ui::Texts& texts)
{
    int countWidth = TextWidth(counters, kWidestCount);
    for (const std::string_view header : {kWords.runColumn, kWords.sinceNeuColumn}) {
        countWidth = std::max(countWidth, TextWidth(counters, Widen(texts(header))));
    }
    return countWidth + padding;
}

// The work area of the screen a window lies on.
layout::Rect WorkAreaOf(HWND window)
{
    // The work area leaves out the taskbar. Its left and top can be negative on a screen to the
    // left of or above the primary one.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace

HistoryWindow::HistoryWindow(HINSTANCE instance, HWND pictured, InputRouting& routing, const GdiObjects& gdi,
                             const Scale& scale, const Palette& palette, HistoryHandlers handlers)
    : instance_(instance),
      pictured_(pictured),
      routing_(routing),
      gdi_(gdi),
      scale_(scale),
      palette_(palette),
      handlers_(std::move(handlers))
{}

void HistoryWindow::SetOpen(bool open)
{
    // Kept even while the main window is not on the screen yet; OwnerShown reads it to catch up
    // with the opening.
    open_ = open;
    if (!open) {
        if (window_ != nullptr) {
            HideToOwner(window_);
        }
        return;
    }
    if (window_ == nullptr) {
        Create();
    }
    // With the main window still hidden, the history is made but not shown. One already on the
    // screen is left alone, so a place the player has dragged it to survives a second
    // SetOpen(true).
    if (IsWindowVisible(pictured_) != FALSE && IsWindowVisible(window_) == FALSE) {
        Place();
        // The keys stay with the game.
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        // Never shown empty: a page waiting, or the one that follows, fills it at once.
        justOpened_ = true;
        // With no page waiting this shows nothing, and justOpened_ makes the next Show skip the
        // timer.
        ShowWaiting();
    }
}

// Runs SetOpen a second time once the main window is visible: the window may exist already, but
// the showing was held back until now.
void HistoryWindow::OwnerShown()
{
    if (open_) {
        SetOpen(true);
    }
}

void HistoryWindow::Create()
{
    RegisterWindowClass(instance_, kHistoryClass, WindowProc, 0, &gdi_);
    RegisterWindowClass(instance_, kSmallBoardClass, SmallBoardProc);
    window_ = CreateWindowExW(0, kHistoryClass, Widen(texts_(ui::kHistoryTitle)).c_str(), kWindowStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, pictured_, nullptr, instance_, this);
    routing_.historyWindow = window_;
    BuildControls();
}

void HistoryWindow::BuildControls()
{
    for (const Part& part : kParts) {
        HWND control =
            CreateWindowExW(part.exStyle, part.windowClass, CaptionOf(part, texts_).c_str(), part.style, 0, 0, 0, 0,
                            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(part.id)), instance_, nullptr);
        const HFONT font = part.id == kHistoryCodeId ? gdi_.codeFont : gdi_.messageFont;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SendMessageW(Item(kHistoryStepArrowsId), UDM_SETRANGE32, 0, static_cast<LPARAM>(ui::kHighestStep));
    ShowWindow(Item(kHistoryNoticeId), SW_HIDE);
    HWND counters = Item(kHistoryCountersId);
    SendMessageW(counters, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (int column = 0; column < 3; ++column) {
        LVCOLUMNW entry{};
        entry.mask = LVCF_FMT;
        entry.fmt = column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
        SendMessageW(counters, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&entry));
    }
    for (int row = 0; row < kCounterRows; ++row) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(L"");
        SendMessageW(counters, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    ShowTexts();
    LayOut();
}

// What the window's own words are, in the language of the texts: the
// captions, the pseudocode and the counters' headings; a page brings the rest.
void HistoryWindow::ShowTexts() const
{
    SetWindowTextW(window_, Widen(texts_(ui::kHistoryTitle)).c_str());
    for (const Part& part : kParts) {
        if (!part.caption.empty() && part.id != kHistoryStepId) {
            SetWindowTextW(Item(part.id), CaptionOf(part, texts_).c_str());
        }
    }
    HWND search = Item(kHistorySearchId);
    SendMessageW(search, CB_RESETCONTENT, 0, 0);
    for (const std::string_view name : ui::kSearchNames) {
        SendMessageW(search, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(texts_(name)).c_str()));
    }
    SendMessageW(search, CB_SETCURSEL, static_cast<WPARAM>(ui::HistorySearch::Velmar), 0);
    HWND code = Item(kHistoryCodeId);
    const LRESULT highlighted = SendMessageW(code, LB_GETCURSEL, 0, 0);
    SendMessageW(code, LB_RESETCONTENT, 0, 0);
    for (const ui::PseudocodeLine& line : ui::kPseudocode) {
        SendMessageW(code, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(texts_(line.text)).c_str()));
    }
    SendMessageW(code, LB_SETCURSEL, highlighted, 0);
    const std::string_view headers[] = {kWords.counters, kWords.runColumn, kWords.sinceNeuColumn};
    for (int column = 0; column < 3; ++column) {
        std::wstring header = Widen(texts_(headers[column]));
        LVCOLUMNW entry{};
        entry.mask = LVCF_TEXT;
        entry.pszText = header.data();
        SendMessageW(Item(kHistoryCountersId), LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&entry));
    }
}

// Every word again, and the parts as large as their new words. The lists
// of the page are filled afresh by the page that follows; the window keeps
// its place on the screen.
void HistoryWindow::ShowLanguage(const ui::Texts& texts)
{
    texts_ = texts;
    if (window_ == nullptr) {
        return;
    }
    ShowTexts();
    for (const int list : {kHistoryStackId, kHistoryRecentId}) {
        SendMessageW(Item(list), LB_RESETCONTENT, 0, 0);
    }
    if (shown_) {
        waiting_ = waiting_ ? waiting_ : shown_;
        shown_.reset();
    }
    LayOut();
    if (pane_) {
        pane_->ShowLanguage(texts_);
    }
    const SIZE client = LessonShown() ? pane_->size() : client_;
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    // The parts moved without painting: all of it anew, where they were and where they are.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    ShowWaiting();
}

// Every part as large as its texts in its font at this dpi, top to bottom;
// the window as wide as the widest of the pseudocode's lines, the longest
// notice beside the step field, the counters beside the small board and the
// step buttons, and the row of the log's controls: no wider than before, so
// that it still lies beside the game on a 1280 pixels wide screen, and no
// higher than a 768 pixels high one. A notice has its room whether it shows
// or not, and the slider whether the run's last step is known or not, so
// that nothing moves when they come.
void HistoryWindow::LayOut()
{
    const auto px = [this](int pixels) { return MulDiv(pixels, scale_.dpi, USER_DEFAULT_SCREEN_DPI); };
    const int margin = px(8);
    const int gap = px(5);
    const int labelGap = px(1);
    const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
    const int line = LineHeight(Item(kHistoryStateId));
    const int button = line + px(10);
    const int field = line + edges + px(4);
    const auto captionWidth = [&](int id) { return TextWidth(Item(id), WithoutMnemonic(texts_(PartOf(id).caption))); };
    const auto buttonWidth = [&](int id) { return std::max(px(75), captionWidth(id) + px(20)); };
    const auto labelWidth = [&](int id) { return TextWidth(Item(id), CaptionOf(PartOf(id), texts_)) + px(2); };
    const auto listHeight = [&](int id, int lines, int below) {
        return lines * static_cast<int>(SendMessageW(Item(id), LB_GETITEMHEIGHT, 0, 0)) + edges + below;
    };

    HWND code = Item(kHistoryCodeId);
    int codeWidth = 0;
    for (const ui::PseudocodeLine& codeLine : ui::kPseudocode) {
        codeWidth = std::max(codeWidth, TextWidth(code, Widen(texts_(codeLine.text))));
    }
    const int board = px(ui::kSmallBoardSize - 1) + 1;
    // Six digits beside the arrows; "Gehe zu" no wider than its word.
    const int stepFieldWidth = px(60);
    const int goToWidth = captionWidth(kHistoryGoToId) + px(16);
    const int goToRow = labelWidth(kHistoryStepLabelId) + labelGap + stepFieldWidth + gap + goToWidth;
    int stepColumn = labelWidth(kHistorySearchLabelId);
    for (const int id : kStepButtons) {
        stepColumn = std::max(stepColumn, buttonWidth(id));
    }
    HWND notice = Item(kHistoryNoticeId);
    int noticeWidth = TextWidth(notice, Widen(texts_(kWords.logCopied)));
    for (const std::string& text : ui::EveryStepNotice(texts_)) {
        noticeWidth = std::max(noticeWidth, TextWidth(notice, Widen(text)));
    }
    const int checkWidth = captionWidth(kHistoryLogSubStepsId) + GetSystemMetrics(SM_CXMENUCHECK) + px(8);
    const int exportsWidth = buttonWidth(kHistoryCopyId) + buttonWidth(kHistorySaveLogId) + checkWidth +
                             buttonWidth(kHistorySavePictureId) + 3 * gap;
    const int width = std::max({codeWidth + edges + px(8), exportsWidth, noticeWidth + px(8) + gap + goToRow,
                                CountersWidth() + gap + board + gap + stepColumn});

    // The state and a notice, the step field beside them.
    int top = margin;
    const int textWidth = width - goToRow - gap;
    Put(Item(kHistoryStateId), margin, top, textWidth, line);
    Put(notice, margin, top + line, textWidth, line);
    const int rowTop = top + std::max(0, 2 * line - button) / 2;
    int left = margin + textWidth + gap;
    Put(Item(kHistoryStepLabelId), left, rowTop + (button - line) / 2, labelWidth(kHistoryStepLabelId), line);
    left += labelWidth(kHistoryStepLabelId) + labelGap;
    Put(Item(kHistoryStepId), left, rowTop + (button - field) / 2, stepFieldWidth, field);
    // The arrows sit inside the field's right end again.
    SendMessageW(Item(kHistoryStepArrowsId), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Item(kHistoryStepId)), 0);
    Put(Item(kHistoryGoToId), margin + width - goToWidth, rowTop, goToWidth, button);
    top += std::max(2 * line, button) + gap;

    // The counters with the place in the run and the slider below them, the small board, the step buttons.
    const int tableWidth = width - board - stepColumn - 2 * gap;
    const int boardLeft = margin + tableWidth + gap;
    const int stepLeft = boardLeft + board + gap;
    const int blockTop = top;
    Put(Item(kHistoryCountersLabelId), margin, top, tableWidth, line);
    Put(Item(kHistoryBoardLabelId), boardLeft, top, board, line);
    top += line + labelGap;
    const int tableHeight = LayOutCounters(tableWidth);
    Put(Item(kHistoryCountersId), margin, top, tableWidth, tableHeight);
    Put(Item(kHistoryBoardId), boardLeft, top, board, board);
    const int positionTop = top + tableHeight + labelGap;
    left = margin;
    Put(Item(kHistoryPositionLabelId), left, positionTop, labelWidth(kHistoryPositionLabelId), line);
    left += labelWidth(kHistoryPositionLabelId) + labelGap;
    Put(Item(kHistoryPositionId), left, positionTop, margin + tableWidth - left, line);
    const int slider = line + px(8);
    Put(Item(kHistorySliderId), margin, positionTop + line, tableWidth, slider);
    const int blockBottom = std::max(top + board, positionTop + line + slider);
    top = blockTop;
    for (const int id : kStepButtons) {
        Put(Item(id), stepLeft, top, stepColumn, button);
        top += button + gap;
    }
    // The choice of search under the step buttons. Closed it shows "Velmars
    // Suche", as choosing another shows the textbook pane; its list is as
    // wide as the longest name.
    Put(Item(kHistorySearchLabelId), stepLeft, top, stepColumn, line);
    top += line + labelGap;
    Put(Item(kHistorySearchId), stepLeft, top, stepColumn, field + px(100));
    top += static_cast<int>(SendMessageW(Item(kHistorySearchId), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) +
           edges + px(2);
    int listWidth = stepColumn;
    for (const std::string_view name : ui::kSearchNames) {
        listWidth = std::max(listWidth, TextWidth(Item(kHistorySearchId), Widen(texts_(name))) + px(12));
    }
    SendMessageW(Item(kHistorySearchId), CB_SETDROPPEDWIDTH, listWidth, 0);
    top = std::max(blockBottom, top) + gap;

    const auto list = [&](int labelId, int id, int lines, int below) {
        Put(Item(labelId), margin, top, width, line);
        top += line + labelGap;
        const int height = listHeight(id, lines, below);
        Put(Item(id), margin, top, width, height);
        top += height + gap;
    };
    // A line wider than the window scrolls sideways, under the last line.
    list(kHistoryStackLabelId, kHistoryStackId, kStackLines, GetSystemMetrics(SM_CYHSCROLL));
    list(kHistoryCodeLabelId, kHistoryCodeId, static_cast<int>(ui::kPseudocode.size()), 0);

    Put(Item(kHistoryWhyLabelId), margin, top, width, line);
    top += line + labelGap;
    Put(Item(kHistoryWhyId), margin, top, width, kWhyLines * line);
    top += kWhyLines * line + labelGap;
    Put(Item(kHistoryTriedId), margin, top, width, kTriedLines * line);
    top += kTriedLines * line + gap;
    list(kHistoryRecentLabelId, kHistoryRecentId, kRecentLines, GetSystemMetrics(SM_CYHSCROLL));

    left = margin;
    for (const int id : {kHistoryCopyId, kHistorySaveLogId, kHistoryLogSubStepsId, kHistorySavePictureId}) {
        const int partWidth = id == kHistoryLogSubStepsId ? checkWidth : buttonWidth(id);
        Put(Item(id), left, top, partWidth, button);
        left += partWidth + gap;
    }
    client_ = {width + 2 * margin, top + button + margin};
}

// The counters' names and two columns of counts, side by side.
int HistoryWindow::CountersWidth() const
{
    HWND counters = Item(kHistoryCountersId);
    const int padding = MulDiv(12, scale_.dpi, USER_DEFAULT_SCREEN_DPI);
    int nameWidth = TextWidth(counters, Widen(texts_(kWords.counters)));
    for (const std::string& name : ui::CounterNames(texts_)) {
        nameWidth = std::max(nameWidth, TextWidth(counters, Widen(name)));
    }
    return nameWidth + padding + 2 * CountWidth(counters, padding, texts_) + 2 * GetSystemMetrics(SM_CXEDGE);
}

// Headings and every row, with no scroll bar: the counts' columns as wide as
// the largest count, the names' column takes the rest. Gives the height.
int HistoryWindow::LayOutCounters(int width)
{
    HWND counters = Item(kHistoryCountersId);
    const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
    const int countWidth = CountWidth(counters, MulDiv(12, scale_.dpi, USER_DEFAULT_SCREEN_DPI), texts_);
    SendMessageW(counters, LVM_SETCOLUMNWIDTH, 0, width - edges - 2 * countWidth);
    SendMessageW(counters, LVM_SETCOLUMNWIDTH, 1, countWidth);
    SendMessageW(counters, LVM_SETCOLUMNWIDTH, 2, countWidth);
    // The rows' places show once the table has a size: row 0 starts below the headings.
    Put(counters, 0, 0, width, MulDiv(400, scale_.dpi, USER_DEFAULT_SCREEN_DPI));
    RECT first{LVIR_BOUNDS, 0, 0, 0};
    RECT second{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(counters, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageW(counters, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    return first.top + kCounterRows * (second.top - first.top) + edges + 1;
}

// Beside the main window, never over it, as far as the screen allows.
void HistoryWindow::Place()
{
    const SIZE client = LessonShown() ? pane_->size() : client_;
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    RECT main;
    GetWindowRect(pictured_, &main);
    const layout::Rect place =
        ui::BesideWindow({main.left, main.top, main.right - main.left, main.bottom - main.top},
                         frame.right - frame.left, frame.bottom - frame.top, WorkAreaOf(pictured_));
    SetWindowPos(window_, nullptr, place.left, place.top, place.width, place.height, SWP_NOACTIVATE | SWP_NOZORDER);
}

// A timer's message comes only when the queue is empty, after the main
// window's paint has gone to the screen: the page never holds up the board.
void HistoryWindow::Show(const ui::HistoryPage& page, bool announce)
{
    if (LessonShown()) {
        ShowPane(false);
    }
    const bool timerSet = waiting_.has_value();
    waiting_ = page;
    announceWaiting_ = announceWaiting_ || announce;
    if (std::exchange(justOpened_, false)) {
        ShowWaiting();
    } else if (!timerSet) {
        SetTimer(window_, kShowPageTimer, USER_TIMER_MINIMUM, nullptr);
    }
}

void HistoryWindow::ShowLesson(const ui::LessonView& view, bool announce)
{
    if (window_ == nullptr) {
        Create();
    }
    if (!pane_) {
        pane_.emplace(instance_, window_, pictured_, gdi_, scale_, palette_, handlers_.lesson);
        pane_->ShowLanguage(texts_);
    }
    KillTimer(window_, kShowPageTimer);
    waiting_.reset();
    pane_->Show(view, announce);
    if (!LessonShown()) {
        ShowPane(true);
    }
}

// Only one pane's controls show, so that Tab and the Alt letters find only
// its own; the window keeps its place beside the main window as it changes size.
void HistoryWindow::ShowPane(bool lesson)
{
    RememberFocus();
    const bool focusWasHere = IsChild(window_, GetFocus()) != FALSE;
    for (const Part& part : kParts) {
        const bool ownState = part.id == kHistoryNoticeId || part.id == kHistorySliderId;
        if (lesson || !ownState) {
            ShowWindow(Item(part.id), lesson ? SW_HIDE : SW_SHOWNA);
        }
    }
    ShowWindow(pane_->window(), lesson ? SW_SHOWNA : SW_HIDE);
    if (!lesson) {
        SendMessageW(Item(kHistorySearchId), CB_SETCURSEL, static_cast<WPARAM>(ui::HistorySearch::Velmar), 0);
        shown_.reset();  // every part of the next page afresh, the notice's and the slider's showing too
    }
    focus_ = nullptr;
    if (IsWindowVisible(window_) != FALSE) {
        Place();
    }
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (focusWasHere) {
        // The choice of search keeps the keyboard in the pane that took its place.
        SetFocus(lesson ? GetDlgItem(pane_->window(), kLessonSearchId) : Item(kHistorySearchId));
    }
}

void HistoryWindow::ShowWaiting()
{
    // A timer repeats until it is killed; the next Show sets a new one.
    KillTimer(window_, kShowPageTimer);
    if (waiting_) {
        // waiting_ is emptied before the page is shown, so that a Show from now on counts as new
        // and sets the timer. The page taken out lives until the end of this statement, long
        // enough for the reference ShowNow gets.
        ShowNow(*std::exchange(waiting_, std::nullopt), std::exchange(announceWaiting_, false));
    }
}

void HistoryWindow::ShowNow(const ui::HistoryPage& page, bool announce)
{
    const ui::HistoryPage* before = shown_ ? &*shown_ : nullptr;
    const std::pair<int, std::string ui::HistoryPage::*> texts[] = {{kHistoryStateId, &ui::HistoryPage::state},
                                                                    {kHistoryNoticeId, &ui::HistoryPage::notice},
                                                                    {kHistoryWhyId, &ui::HistoryPage::why},
                                                                    {kHistoryTriedId, &ui::HistoryPage::tried},
                                                                    {kHistoryPositionId, &ui::HistoryPage::position}};
    for (const auto& [id, field] : texts) {
        if (before == nullptr || before->*field != page.*field) {
            SetTextOf(Item(id), page.*field);
        }
    }
    if (before == nullptr || before->notice.empty() != page.notice.empty()) {
        ShowWindow(Item(kHistoryNoticeId), page.notice.empty() ? SW_HIDE : SW_SHOWNA);
    }
    ShowStep(page);
    ShowSlider(page);
    ShowCounters(page);
    const std::vector<std::string> none;
    ShowLines(Item(kHistoryStackId), before != nullptr ? before->stack : none, page.stack, scale_.dpi);
    ShowLines(Item(kHistoryRecentId), before != nullptr ? before->recent : none, page.recent, scale_.dpi);
    if (before == nullptr || before->codeLine != page.codeLine) {
        SendMessageW(Item(kHistoryCodeId), LB_SETCURSEL, page.codeLine, 0);
    }
    if (before == nullptr || before->board != page.board) {
        HWND board = Item(kHistoryBoardId);
        SetTextOf(board, ui::SmallBoardWords(texts_, page.board));
        InvalidateRect(board, nullptr, FALSE);
    }
    shown_ = page;
    if (announce) {
        // Only now does a screen reader hear it, the reason and then the notice, as page.heard says them:
        // at a fast tempo a new reason would drown everything.
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Item(kHistoryWhyId), OBJID_CLIENT, CHILDID_SELF);
        if (!page.notice.empty()) {
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Item(kHistoryNoticeId), OBJID_CLIENT, CHILDID_SELF);
        }
    }
}

// What the player types stays until the field loses the keyboard.
void HistoryWindow::ShowStep(const ui::HistoryPage& page)
{
    HWND field = Item(kHistoryStepId);
    const std::wstring text = page.atEnd ? Widen(texts_(kWords.endValue)) : std::to_wstring(page.step);
    wchar_t shown[32] = {};
    GetWindowTextW(field, shown, static_cast<int>(std::size(shown)));
    if (GetFocus() != field && text != shown) {
        // The arrows write their place into the field: the text comes after.
        SendMessageW(Item(kHistoryStepArrowsId), UDM_SETPOS32, 0, static_cast<LPARAM>(page.step));
        SetWindowTextW(field, text.c_str());
    }
}

// Over the whole run, its end one place after its last step; while the
// player drags it, it stays where the mouse has it.
void HistoryWindow::ShowSlider(const ui::HistoryPage& page)
{
    HWND slider = Item(kHistorySliderId);
    if (!page.lastStep) {
        ShowWindow(slider, SW_HIDE);
        return;
    }
    const auto end = static_cast<LPARAM>(*page.lastStep + 1);
    if (SendMessageW(slider, TBM_GETRANGEMAX, 0, 0) != end) {
        SendMessageW(slider, TBM_SETRANGEMIN, FALSE, 0);
        SendMessageW(slider, TBM_SETRANGEMAX, FALSE, end);
        SendMessageW(slider, TBM_SETPAGESIZE, 0, std::max<LPARAM>(1, end / 20));
    }
    if (GetCapture() != slider) {
        SendMessageW(slider, TBM_SETPOS, TRUE, page.atEnd ? end : static_cast<LPARAM>(page.step));
    }
    ShowWindow(slider, SW_SHOWNA);
}

void HistoryWindow::ShowCounters(const ui::HistoryPage& page)
{
    HWND counters = Item(kHistoryCountersId);
    for (std::size_t row = 0; row < page.counters.size(); ++row) {
        const ui::CounterRow& counter = page.counters[row];
        const ui::CounterRow* before = shown_ ? &shown_->counters[row] : nullptr;
        // For each column, whether it has changed and its new text. After a step that moves only
        // the run counter, a single cell of the row is written.
        const std::pair<bool, std::string> cells[] = {
            {before == nullptr || before->name != counter.name, std::string(counter.name)},
            {before == nullptr || before->run != counter.run, std::to_string(counter.run)},
            {before == nullptr || before->sinceNeu != counter.sinceNeu, std::to_string(counter.sinceNeu)},
        };
        for (int column = 0; column < 3; ++column) {
            if (!cells[column].first) {
                continue;
            }
            std::wstring text = Widen(cells[column].second);
            LVITEMW item{};
            item.iSubItem = column;
            item.pszText = text.data();
            SendMessageW(counters, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        }
    }
}

LRESULT CALLBACK HistoryWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The first message to carry the pointer given to CreateWindowExW. Messages that come even
    // earlier find no object below and get the default handling.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<HistoryWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<HistoryWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->HandleMessage(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT HistoryWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            OnCommand(LOWORD(wParam));
        } else if (LOWORD(wParam) == kHistorySearchId && HIWORD(wParam) == CBN_SELCHANGE) {
            handlers_.deliver({ui::InputKind::ChooseSearch,
                               static_cast<int>(SendMessageW(Item(kHistorySearchId), CB_GETCURSEL, 0, 0))});
        }
        return 0;
    case WM_ACTIVATE:
        // The control that had the keyboard gets it back, as in a dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            RememberFocus();
        } else if (focus_ != nullptr && IsWindowVisible(focus_) != FALSE) {
            SetFocus(focus_);
        } else {
            // The pane shown's first control: the choice of search in the textbook pane.
            SetFocus(LessonShown() ? GetDlgItem(pane_->window(), kLessonSearchId)
                                   : GetNextDlgTabItem(window_, nullptr, FALSE));
        }
        return 0;
    case WM_CLOSE:
        Toggle();
        return 0;
    case WM_NEXTDLGCTL:
        // A text box passes Tab on, and a label's letter its control, as in a dialog.
        if (HWND next = lParam != 0 ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(window_, GetFocus(), wParam != 0 ? TRUE : FALSE)) {
            SetFocus(next);
        }
        return 0;
    case WM_CONTEXTMENU:
        // The main window's menu, as its keys work here too.
        return SendMessageW(pictured_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pictured_), lParam);
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == Item(kHistorySliderId) && LOWORD(wParam) == TB_ENDTRACK) {
            SliderMoved();
        }
        return 0;
    case WM_TIMER:
        if (wParam == kShowPageTimer) {
            ShowWaiting();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void HistoryWindow::RememberFocus()
{
    HWND focus = GetFocus();
    // If the keyboard is in no control of this window, the one remembered earlier stays.
    if (IsChild(window_, focus) != FALSE) {
        focus_ = focus;
    }
}

// IDOK is Enter, as the dialog keys give it. Escape never comes as IDCANCEL:
// it is the command table's Stop, here as in the main window.
void HistoryWindow::OnCommand(int id)
{
    switch (id) {
    case IDOK:
        if (LessonShown()) {
            SendMessageW(pane_->window(), WM_COMMAND, IDOK, 0);
        } else if (GetFocus() == Item(kHistoryStepId)) {
            ChooseStep();
        }
        break;
    case kHistoryStepBackId:
        handlers_.deliver({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::StepBack)});
        break;
    case kHistoryStepForwardId:
        handlers_.deliver({ui::InputKind::StepForward});
        break;
    case kHistorySubStepBackId:
        handlers_.deliver({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::SubStepBack)});
        break;
    case kHistorySubStepForwardId:
        handlers_.deliver({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::SubStepForward)});
        break;
    case kHistoryRunEndId:
        handlers_.deliver({ui::InputKind::GoToRunEnd});
        break;
    case kHistoryGoToId:
        ChooseStep();
        break;
    case kHistoryCopyId:
        CopyLog();
        break;
    case kHistorySaveLogId:
        SaveLog();
        break;
    case kHistorySavePictureId:
        SavePicture();
        break;
    default:
        break;
    }
}

// Its close box closes it as its key does, so that it is kept closed.
void HistoryWindow::Toggle()
{
    handlers_.deliver({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::History)});
}

// "Ende" is the run's end; a step past the highest the input path refuses with its notice.
void HistoryWindow::ChooseStep()
{
    wchar_t typed[32] = {};
    GetWindowTextW(Item(kHistoryStepId), typed, static_cast<int>(std::size(typed)));
    if (typed == Widen(texts_(kWords.endValue))) {
        handlers_.deliver({ui::InputKind::GoToRunEnd});
        return;
    }
    const long long step = std::wcstoll(typed, nullptr, 10);
    handlers_.deliver(
        {ui::InputKind::ChooseStep, static_cast<int>(std::clamp<long long>(step, 0, ui::kHighestStep + 1))});
}

// Once the thumb is let go or a key has moved it: the run is run again to
// that place, not at every place the mouse passes.
void HistoryWindow::SliderMoved()
{
    if (!shown_ || !shown_->lastStep) {
        return;
    }
    const auto place = static_cast<std::int64_t>(SendMessageW(Item(kHistorySliderId), TBM_GETPOS, 0, 0));
    const std::int64_t end = *shown_->lastStep + 1;
    if (place == (shown_->atEnd ? end : shown_->step)) {
        return;
    }
    handlers_.deliver(place >= end ? ui::Input{ui::InputKind::GoToRunEnd}
                                   : ui::Input{ui::InputKind::ChooseStep, static_cast<int>(place)});
}

bool HistoryWindow::WithSubSteps() const
{
    return SendMessageW(Item(kHistoryLogSubStepsId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void HistoryWindow::CopyLog() const
{
    if (CopyText(window_, handlers_.log(WithSubSteps()))) {
        handlers_.notice(texts_(kWords.logCopied));
    }
}

// The log as every front end gives it, a line a step, in a Windows text file.
void HistoryWindow::SaveLog() const
{
    if (const std::optional<std::wstring> path =
            AskForPath(window_, pictured_, Widen(texts_(kWords.saveLog)), texts_(kWords.logFile),
                       FileFilter(texts_, "Text (*.txt)", L"*.txt"), L"txt")) {
        if (!WriteFileBytes(*path, WindowsTextFile(handlers_.log(WithSubSteps())))) {
            CannotWrite(window_, *path, texts_);
        }
    }
}

// The picture is taken when asked for, before the dialog covers anything:
// the moment its name tells.
void HistoryWindow::SavePicture()
{
    ShowWaiting();
    UpdateWindow(window_);
    UpdateWindow(pictured_);
    HBITMAP picture = PictureOf({pictured_, window_});
    const std::string file = shown_ ? ui::PictureFileName(texts_, *shown_) : texts_(kWords.pictureFile);
    if (const std::optional<std::wstring> path =
            AskForPath(window_, pictured_, WithoutMnemonic(texts_(kWords.savePictureOfBoth)), file,
                       FileFilter(texts_, "PNG (*.png)", L"*.png"), L"png")) {
        if (!WritePng(picture, *path)) {
            CannotWrite(window_, *path, texts_);
        }
    }
    DeleteObject(picture);
}

LRESULT CALLBACK HistoryWindow::SmallBoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // The board has no pointer of its own; its parent, the history window, carries the object.
    const auto* self = reinterpret_cast<const HistoryWindow*>(GetWindowLongPtrW(GetParent(window), GWLP_USERDATA));
    RECT client;
    GetClientRect(window, &client);
    // Drawn in memory and copied over in one go, so that the squares do not flicker while they are
    // built up.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, picture);
    // A new bitmap has no defined content, and before the first page nothing else is drawn on it.
    FillRect(memory, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (self != nullptr && self->shown_) {
        self->PaintSmallBoard(memory);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected, so the old one goes back in first.
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
    EndPaint(window, &paint);
    return 0;
}

// The small board's shapes at the window's dpi.
void HistoryWindow::PaintSmallBoard(HDC dc) const
{
    PaintShapes(dc, ui::SmallBoardShapes(shown_->board), scale_.dpi, palette_);
}

}  // namespace velmar::win32
