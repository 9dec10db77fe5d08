#include "textbook_pane.h"

#include "win32.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "control_ids.h"
#include "gif_writer.h"
#include "search_history.h"
#include "shape_painter.h"
#include "text.h"
#include "window_parts.h"

namespace velmar::win32 {
namespace {

constexpr wchar_t kBoardClass[] = L"VelmarLehrbuchBrett";
constexpr wchar_t kTreeClass[] = L"VelmarSuchbaum";
constexpr UINT_PTR kPlayTimer = 1;
constexpr UINT_PTR kTreeTimer = 2;
constexpr UINT kFrameMilliseconds = 16;
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | ES_READONLY | ES_MULTILINE | WS_TABSTOP;
constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kTable = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER;
// The comparison's columns: the search's, then four figures twice.
constexpr int kHeadingId = kLessonHeadingId;
constexpr int kComparisonColumns = 9;
constexpr int kHeadingLines = 3;  // "Vergleiche mit einer Dame" in a narrow column
constexpr int kComparisonRows = 3;
constexpr int kWhyLines = 4;
// The tree in a GIF, beside the board.
constexpr SIZE kGifTree{320, 200};
constexpr int kGifGap = 8;
// The widest count a column of figures makes room for, and the widest N.
constexpr wchar_t kWidestCount[] = L"0000000000";
constexpr wchar_t kWidestSize[] = L"00";

const ui::LessonWords& kLesson = ui::kLessonWords;
const ui::HistoryWords& kWords = ui::kHistoryWords;

// In the order of the keyboard's Tab; a label right before the control it names.
const Part kParts[] = {
    {kLessonSearchLabelId, L"STATIC", kLesson.searchLabel, kLabel},
    {kLessonSearchId, WC_COMBOBOXW, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {kLessonSizeLabelId, L"STATIC", kLesson.sizeLabel, kLabel},
    {kLessonSizeId, L"EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER, WS_EX_CLIENTEDGE},
    {kLessonSizeArrowsId, UPDOWN_CLASSW, "",
     WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
    {kLessonAllId, L"BUTTON", kLesson.all, kCheck},
    {kLessonTitleId, L"EDIT", "", kText},
    {kLessonStateId, L"EDIT", "", kText},
    {kLessonNoticeId, L"EDIT", "", kText},
    {kLessonSolveId, L"BUTTON", kLesson.solve, kButton},
    {kLessonStopId, L"BUTTON", kLesson.stop, kButton},
    {kLessonStepBackId, L"BUTTON", kWords.stepBack, kButton},
    {kLessonSubStepBackId, L"BUTTON", kWords.subStepBack, kButton},
    {kLessonSubStepForwardId, L"BUTTON", kWords.subStepForward, kButton},
    {kLessonStepForwardId, L"BUTTON", kWords.stepForward, kButton},
    {kLessonRunEndId, L"BUTTON", kWords.runEnd, kButton},
    {kLessonSliderId, TRACKBAR_CLASSW, kWords.slider, WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_NOTICKS},
    {kLessonStepLabelId, L"STATIC", kWords.stepFieldLabel, kLabel},
    {kLessonStepId, L"EDIT", "0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {kLessonGoToId, L"BUTTON", kWords.goButtonLabel, kButton},
    {kLessonPositionLabelId, L"STATIC", kWords.position, kLabel},
    {kLessonPositionId, L"EDIT", "", kText},
    {kLessonBoardLabelId, L"STATIC", kLesson.board, kLabel},
    {kLessonBoardId, kBoardClass, "", WS_CHILD | WS_VISIBLE},
    {kLessonTreeLabelId, L"STATIC", kLesson.treeLabel, kLabel},
    {kLessonTreeId, kTreeClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {kLessonZoomOutId, L"BUTTON", "-", kButton},
    {kLessonZoomInId, L"BUTTON", "+", kButton},
    {kLessonCountersLabelId, L"STATIC", kWords.countersLabel, kLabel},
    {kLessonCountersId, WC_LISTVIEWW, "", kTable | LVS_NOCOLUMNHEADER, WS_EX_CLIENTEDGE},
    {kLessonCodeLabelId, L"STATIC", kWords.codeLabel, kLabel},
    {kLessonCodeId, L"LISTBOX", "", kList, WS_EX_CLIENTEDGE},
    {kLessonStackLabelId, L"STATIC", kLesson.stackLabel, kLabel},
    {kLessonStackId, L"LISTBOX", "", kList | WS_HSCROLL, WS_EX_CLIENTEDGE},
    {kLessonWhyLabelId, L"STATIC", kWords.whyLabel, kLabel},
    {kLessonWhyId, L"EDIT", "", kText},
    {kLessonComparisonLabelId, L"STATIC", kLesson.comparisonLabel, kLabel},
    {kLessonComparisonId, WC_LISTVIEWW, "", kTable | LVS_NOCOLUMNHEADER, WS_EX_CLIENTEDGE},
    {kLessonFirstLabelId, L"STATIC", "", WS_CHILD | WS_VISIBLE | SS_CENTER},
    {kLessonAllLabelId, L"STATIC", "", WS_CHILD | WS_VISIBLE | SS_CENTER},
    {kLessonCopyId, L"BUTTON", kWords.copyLogLabel, kButton},
    {kLessonSaveLogId, L"BUTTON", kWords.saveLogLabel, kButton},
    {kLessonLogSubStepsId, L"BUTTON", kWords.logWithSubSteps, kCheck},
    {kLessonSaveGifId, L"BUTTON", kLesson.saveGif, kButton},
    {kLessonGifTreeId, L"BUTTON", kLesson.gifWithTree, kCheck},
    {kLessonSaveTreeId, L"BUTTON", kLesson.saveTree, kButton},
    {kLessonCopyLinkId, L"BUTTON", kWords.copyLink, kButton},
};

constexpr std::array<std::pair<int, ui::LessonAction>, 7> kActionButtons = {{
    {kLessonSolveId, ui::LessonAction::Solve},
    {kLessonStopId, ui::LessonAction::Stop},
    {kLessonStepBackId, ui::LessonAction::StepBack},
    {kLessonSubStepBackId, ui::LessonAction::SubStepBack},
    {kLessonSubStepForwardId, ui::LessonAction::SubStepForward},
    {kLessonStepForwardId, ui::LessonAction::StepForward},
    {kLessonRunEndId, ui::LessonAction::RunEnd},
}};
constexpr std::array kExports = {kLessonCopyId,    kLessonSaveLogId,  kLessonLogSubStepsId, kLessonSaveGifId,
                                 kLessonGifTreeId, kLessonSaveTreeId, kLessonCopyLinkId};

const Part& PartOf(int id)
{
    return *std::ranges::find(kParts, id, &Part::id);
}

bool IsCheckBox(const Part& part)
{
    return part.style == kCheck;
}

// The pseudocode's lines as the list shows them, each indent two blanks.
std::vector<std::string> CodeLines(const std::vector<ui::TextbookCodeLine>& code)
{
    std::vector<std::string> lines;
    for (const ui::TextbookCodeLine& line : code) {
        lines.push_back(std::string(static_cast<std::size_t>(2 * line.indent), ' ') + line.text);
    }
    return lines;
}

std::optional<ui::TreeKey> TreeKeyOf(WPARAM key)
{
    switch (key) {
    case VK_UP:
        return ui::TreeKey::Up;
    case VK_DOWN:
        return ui::TreeKey::Down;
    case VK_LEFT:
        return ui::TreeKey::Left;
    case VK_RIGHT:
        return ui::TreeKey::Right;
    case VK_HOME:
        return ui::TreeKey::Home;
    case VK_OEM_PLUS:
    case VK_ADD:
        return ui::TreeKey::Plus;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        return ui::TreeKey::Minus;
    default:
        return std::nullopt;
    }
}

std::optional<ui::Key> LessonKeyOf(WPARAM key)
{
    switch (key) {
    case 'E':
        return ui::Key::E;
    case VK_OEM_PERIOD:
        return ui::Key::Period;
    case VK_OEM_COMMA:
        return ui::Key::Comma;
    case VK_ESCAPE:
        return ui::Key::Escape;
    default:
        return std::nullopt;
    }
}

// A field the learner types letters or signs into, as the step field's
// "Ende": there the keys are its own. N's field takes digits only.
bool IsTextField(HWND control)
{
    wchar_t name[16] = {};
    GetClassNameW(control, name, static_cast<int>(std::size(name)));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    return _wcsicmp(name, L"Edit") == 0 && (style & (ES_READONLY | ES_NUMBER)) == 0;
}

void SetCellText(HWND table, int row, int column, const std::string& text)
{
    std::wstring wide = Widen(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    SendMessageW(table, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

// Rows added or taken away until the table has `rows`.
void SetRowCount(HWND table, int rows)
{
    while (SendMessageW(table, LVM_GETITEMCOUNT, 0, 0) > rows) {
        SendMessageW(table, LVM_DELETEITEM, SendMessageW(table, LVM_GETITEMCOUNT, 0, 0) - 1, 0);
    }
    while (SendMessageW(table, LVM_GETITEMCOUNT, 0, 0) < rows) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0));
        item.pszText = const_cast<wchar_t*>(L"");
        SendMessageW(table, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void AddColumns(HWND table, int columns)
{
    SendMessageW(table, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (int column = 0; column < columns; ++column) {
        LVCOLUMNW entry{};
        entry.mask = LVCF_FMT;
        entry.fmt = column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
        SendMessageW(table, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&entry));
    }
}

// A table's height for `rows` rows below its headings, if it shows them.
int TableHeight(HWND table, int rows, int width, int dpi)
{
    SetRowCount(table, std::max(rows, 2));
    Put(table, 0, 0, width, MulDiv(400, dpi, USER_DEFAULT_SCREEN_DPI));
    RECT first{LVIR_BOUNDS, 0, 0, 0};
    RECT second{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(table, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageW(table, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    return first.top + rows * (second.top - first.top) + 2 * GetSystemMetrics(SM_CXEDGE) + 1;
}

// The pane's texts that come with a view, by the control that shows each.
std::array<std::pair<int, std::string>, 5> TextsOf(const ui::LessonView& view)
{
    return {{{kLessonTitleId, view.page.title},
             {kLessonStateId, view.page.state},
             {kLessonNoticeId, view.notice},
             {kLessonPositionId, view.page.position},
             {kLessonWhyId, view.page.why}}};
}

}  // namespace

TextbookPane::TextbookPane(HINSTANCE instance, HWND parent, HWND held, const GdiObjects& gdi, const Scale& scale,
                           const Palette& palette, LessonHandlers handlers)
    : instance_(instance), held_(held), gdi_(gdi), scale_(scale), palette_(palette), handlers_(std::move(handlers))
{
    RegisterWindowClass(instance_, kLessonClass, PaneProc);
    RegisterWindowClass(instance_, kBoardClass, BoardProc);
    RegisterWindowClass(instance_, kTreeClass, TreeProc);
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kLessonClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                              nullptr, instance_, this);
    BuildControls();
}

void TextbookPane::BuildControls()
{
    for (const Part& part : kParts) {
        HWND control =
            CreateWindowExW(part.exStyle, part.windowClass, CaptionOf(part, texts_).c_str(), part.style, 0, 0, 0, 0,
                            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(part.id)), instance_, nullptr);
        const HFONT font = part.id == kLessonCodeId ? gdi_.codeFont : gdi_.messageFont;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    for (int column = 0; column < kComparisonColumns; ++column) {
        HWND heading = CreateWindowExW(
            0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | (column == 0 ? SS_LEFT : SS_RIGHT), 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHeadingId + column)), instance_, nullptr);
        SendMessageW(heading, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.messageFont), FALSE);
    }
    SendMessageW(Item(kLessonSizeArrowsId), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Item(kLessonSizeId)), 0);
    SendMessageW(Item(kLessonSizeArrowsId), UDM_SETRANGE32, textbook::kMinSize, textbook::kMaxSize);
    AddColumns(Item(kLessonCountersId), 2);
    AddColumns(Item(kLessonComparisonId), kComparisonColumns);
    SendMessageW(Item(kLessonComparisonId), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_LABELTIP, LVS_EX_LABELTIP);
    tips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    for (const int id : {kLessonZoomOutId, kLessonZoomInId}) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Item(id));
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    ShowTexts();
    LayOut();
}

// The pane's own words: captions, the searches' names, the headings; a view brings the rest.
void TextbookPane::ShowTexts()
{
    const std::vector<std::wstring> captions = CaptionsOf(kParts, texts_);
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        if (!kParts[i].caption.empty() && kParts[i].id != kLessonSolveId) {
            SetWindowTextW(Item(kParts[i].id), captions[i].c_str());
        }
    }
    HWND search = Item(kLessonSearchId);
    const LRESULT chosen = SendMessageW(search, CB_GETCURSEL, 0, 0);
    SendMessageW(search, CB_RESETCONTENT, 0, 0);
    for (const std::string_view name : ui::kSearchNames) {
        SendMessageW(search, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(texts_(name)).c_str()));
    }
    SendMessageW(search, CB_SETCURSEL, chosen, 0);
    const ui::ComparisonHeadings headings = ui::ComparisonColumns(texts_);
    SetTextOf(Item(kLessonFirstLabelId), headings.first);
    SetTextOf(Item(kLessonAllLabelId), headings.all);
    SetTextOf(Item(kHeadingId), headings.search);
    for (int column = 1; column < kComparisonColumns; ++column) {
        SetTextOf(Item(kHeadingId + column), headings.figures.at(static_cast<std::size_t>((column - 1) % 4)));
    }
    ShowTips();
}

void TextbookPane::ShowTips()
{
    for (const auto& [id, name] :
         {std::pair{kLessonZoomOutId, kLesson.zoomOut}, std::pair{kLessonZoomInId, kLesson.zoomIn}}) {
        std::wstring text = Widen(texts_(name));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Item(id));
        tool.lpszText = text.data();
        SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void TextbookPane::ShowLanguage(const ui::Texts& texts)
{
    texts_ = texts;
    ShowTexts();
    SendMessageW(Item(kLessonStackId), LB_RESETCONTENT, 0, 0);
    shown_.reset();  // the next view fills every part afresh
    LayOut();
}

// Every part as large as its words in its font at this dpi, row by row: the
// choice and the title; the state and a notice; the buttons; the slider with
// the step field and the place in the run; the board, the tree and the
// counters; the pseudocode, the calls and the reason; the comparison; the
// exports. As wide as the widest row, the rest stretched to it; every list
// with room for all its lines at N = 12, so that nothing moves as a run goes.
void TextbookPane::LayOut()
{
    const auto px = [this](int pixels) { return MulDiv(pixels, scale_.dpi, USER_DEFAULT_SCREEN_DPI); };
    const int margin = px(8);
    const int gap = px(5);
    const int labelGap = px(1);
    const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
    const int line = LineHeight(Item(kLessonStateId));
    const int button = line + px(10);
    const int field = line + edges + px(4);
    const auto captionWidth = [&](int id) { return TextWidth(Item(id), WithoutMnemonic(texts_(PartOf(id).caption))); };
    const auto partWidth = [&](int id) {
        const Part& part = PartOf(id);
        if (IsCheckBox(part)) {
            return captionWidth(id) + GetSystemMetrics(SM_CXMENUCHECK) + px(8);
        }
        if (part.style == kLabel) {
            return TextWidth(Item(id), CaptionOf(part, texts_)) + px(2);
        }
        return std::max(px(60), captionWidth(id) + px(16));
    };
    const auto rowWidth = [&](std::initializer_list<int> ids) {
        int width = -gap;
        for (const int id : ids) {
            width += partWidth(id) + gap;
        }
        return width;
    };
    const int solveWidth =
        std::max(partWidth(kLessonSolveId), TextWidth(Item(kLessonSolveId), Widen(texts_(kLesson.resume))) + px(16));

    // The widths that the rows need.
    int searchWidth = 0;
    for (const std::string_view name : ui::kSearchNames) {
        searchWidth = std::max(searchWidth, TextWidth(Item(kLessonSearchId), Widen(texts_(name))));
    }
    searchWidth += GetSystemMetrics(SM_CXVSCROLL) + px(12);
    const int sizeWidth = TextWidth(Item(kLessonSizeId), kWidestSize) + GetSystemMetrics(SM_CXVSCROLL) + px(12);
    int buttonsWidth = solveWidth - gap;
    for (const auto& [id, action] : kActionButtons) {
        buttonsWidth += (id == kLessonSolveId ? 0 : partWidth(id)) + gap;
    }
    int exportsWidth = -gap;
    for (const int id : kExports) {
        exportsWidth += partWidth(id) + gap;
    }
    HWND code = Item(kLessonCodeId);
    int codeWidth = 0;
    for (const textbook::Strategy strategy : {textbook::Strategy::Rows, textbook::Strategy::ForwardChecking}) {
        for (const std::string& codeLine : CodeLines(ui::TextbookCode(strategy, texts_))) {
            codeWidth = std::max(codeWidth, TextWidth(code, Widen(codeLine)));
        }
        codeWidth = std::max(codeWidth, partWidth(kLessonCodeLabelId));
    }
    codeWidth += edges + px(8);
    const int width = std::max(
        {buttonsWidth, exportsWidth, ComparisonWidth(),
         rowWidth({kLessonSearchLabelId, kLessonSizeLabelId, kLessonAllId}) + searchWidth + sizeWidth + px(200)});

    // The choice, the title beside it.
    int top = margin;
    int left = margin;
    // A combo box's height takes its dropped list in.
    const auto labelled = [&](int labelId, int id, int controlWidth, int below) {
        Put(Item(labelId), left, top + (button - line) / 2, partWidth(labelId), line);
        left += partWidth(labelId) + labelGap;
        Put(Item(id), left, top + (button - field) / 2, controlWidth, field + below);
        left += controlWidth + gap;
    };
    labelled(kLessonSearchLabelId, kLessonSearchId, searchWidth, px(100));
    labelled(kLessonSizeLabelId, kLessonSizeId, sizeWidth, 0);
    SendMessageW(Item(kLessonSizeArrowsId), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Item(kLessonSizeId)), 0);
    Put(Item(kLessonAllId), left, top, partWidth(kLessonAllId), button);
    left += partWidth(kLessonAllId) + gap;
    Put(Item(kLessonTitleId), left, top + (button - line) / 2, margin + width - left, line);
    top += button + gap;

    // The state, the notice beside it: room for it whether it shows or not.
    const int stateWidth = width / 3;
    Put(Item(kLessonStateId), margin, top, stateWidth, line);
    Put(Item(kLessonNoticeId), margin + stateWidth + gap, top, width - stateWidth - gap, line);
    top += line + gap;

    left = margin;
    for (const auto& [id, action] : kActionButtons) {
        const int buttonWidth = id == kLessonSolveId ? solveWidth : partWidth(id);
        Put(Item(id), left, top, buttonWidth, button);
        left += buttonWidth + gap;
    }
    top += button + gap;

    // The slider takes what the step field and the place in the run leave.
    const int stepFieldWidth = px(60);
    const int positionWidth =
        std::max(px(200), TextWidth(Item(kLessonPositionId),
                                    Widen(texts_("Schritt %1, Teilschritt %2 von %3", {"000.000", "00", "00"}))));
    const int stepRow = partWidth(kLessonStepLabelId) + labelGap + stepFieldWidth + gap + partWidth(kLessonGoToId) +
                        gap + partWidth(kLessonPositionLabelId) + labelGap + positionWidth;
    Put(Item(kLessonSliderId), margin, top, width - stepRow - gap, button);
    left = margin + width - stepRow;
    labelled(kLessonStepLabelId, kLessonStepId, stepFieldWidth, 0);
    Put(Item(kLessonGoToId), left, top, partWidth(kLessonGoToId), button);
    left += partWidth(kLessonGoToId) + gap;
    Put(Item(kLessonPositionLabelId), left, top + (button - line) / 2, partWidth(kLessonPositionLabelId), line);
    left += partWidth(kLessonPositionLabelId) + labelGap;
    Put(Item(kLessonPositionId), left, top + (button - line) / 2, positionWidth, line);
    top += button + gap;

    // The board, the tree with its zoom, the counters.
    const int board = px(ui::kSmallBoardSize - 1) + 1;
    int countersWidth = partWidth(kLessonCountersLabelId);
    for (const textbook::Strategy strategy : {textbook::Strategy::Rows, textbook::Strategy::ForwardChecking}) {
        const textbook::TextbookRun run({textbook::kMinSize, strategy});
        for (const ui::TextbookCounter& counter : ui::DescribeTextbook(run, 0, 0, texts_).counters) {
            countersWidth = std::max(countersWidth, TextWidth(Item(kLessonCountersId), Widen(counter.name)));
        }
    }
    countersWidth += TextWidth(Item(kLessonCountersId), kWidestCount) + px(24) + edges;
    const int zoom = button;
    const int treeWidth = width - board - countersWidth - zoom - 3 * gap;
    Put(Item(kLessonBoardLabelId), margin, top, board, line);
    Put(Item(kLessonTreeLabelId), margin + board + gap, top, treeWidth, line);
    const int countersLeft = margin + width - countersWidth;
    Put(Item(kLessonCountersLabelId), countersLeft, top, countersWidth, line);
    top += line + labelGap;
    Put(Item(kLessonBoardId), margin, top, board, board);
    Put(Item(kLessonTreeId), margin + board + gap, top, treeWidth, board);
    Put(Item(kLessonZoomInId), margin + board + gap + treeWidth + gap, top, zoom, zoom);
    Put(Item(kLessonZoomOutId), margin + board + gap + treeWidth + gap, top + zoom + gap, zoom, zoom);
    Put(Item(kLessonCountersId), countersLeft, top, countersWidth, std::min(board, LayOutCounters(countersWidth)));
    top += board + gap;

    // The pseudocode with the reason below it, beside the calls: every call of N = 12 and its scroll bar.
    const int item = static_cast<int>(SendMessageW(Item(kLessonStackId), LB_GETITEMHEIGHT, 0, 0));
    // A solution's calls and the one that finds every row holding a queen.
    const int stackHeight = (textbook::kMaxSize + 1) * item + edges + GetSystemMetrics(SM_CYHSCROLL);
    std::size_t codeLines = 0;
    for (const textbook::Strategy strategy : {textbook::Strategy::Rows, textbook::Strategy::ForwardChecking}) {
        codeLines = std::max(codeLines, ui::TextbookCode(strategy, texts_).size());
    }
    const int codeHeight =
        static_cast<int>(codeLines) * static_cast<int>(SendMessageW(code, LB_GETITEMHEIGHT, 0, 0)) + edges;
    Put(Item(kLessonCodeLabelId), margin, top, codeWidth, line);
    Put(code, margin, top + line + labelGap, codeWidth, codeHeight);
    const int whyTop = top + line + labelGap + codeHeight + gap;
    Put(Item(kLessonWhyLabelId), margin, whyTop, codeWidth, line);
    Put(Item(kLessonWhyId), margin, whyTop + line + labelGap, codeWidth, kWhyLines * line);
    const int stackLeft = margin + codeWidth + gap;
    Put(Item(kLessonStackLabelId), stackLeft, top, margin + width - stackLeft, line);
    Put(Item(kLessonStackId), stackLeft, top + line + labelGap, margin + width - stackLeft, stackHeight);
    top = std::max(top + line + labelGap + stackHeight, whyTop + line + labelGap + kWhyLines * line) + gap;

    Put(Item(kLessonComparisonLabelId), margin, top, width, line);
    top += line + labelGap;
    LayOutComparison(margin, top, width);
    RECT table;
    GetWindowRect(Item(kLessonComparisonId), &table);
    top += line + kHeadingLines * line + (table.bottom - table.top) + gap;

    left = margin;
    for (const int id : kExports) {
        Put(Item(id), left, top, partWidth(id), button);
        left += partWidth(id) + gap;
    }
    size_ = {width + 2 * margin, top + button + margin};
    SetWindowPos(window_, nullptr, 0, 0, size_.cx, size_.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

// The counters' names and their values, every row shown. Gives the height.
int TextbookPane::LayOutCounters(int width)
{
    HWND counters = Item(kLessonCountersId);
    const int countWidth = TextWidth(counters, kWidestCount) + MulDiv(12, scale_.dpi, USER_DEFAULT_SCREEN_DPI);
    SendMessageW(counters, LVM_SETCOLUMNWIDTH, 0, width - 2 * GetSystemMetrics(SM_CXEDGE) - countWidth);
    SendMessageW(counters, LVM_SETCOLUMNWIDTH, 1, countWidth);
    constexpr int kMostCounters = 6;  // forward checking's
    const int height = TableHeight(counters, kMostCounters, width, scale_.dpi);
    SetRowCount(counters, shown_ ? static_cast<int>(shown_->page.counters.size()) : 0);
    return height;
}

int TextbookPane::ComparisonWidth() const
{
    HWND table = Item(kLessonComparisonId);
    const int padding = MulDiv(12, scale_.dpi, USER_DEFAULT_SCREEN_DPI);
    // A longer name, as Velmar's search with its start, shows whole in its tip.
    int searchWidth = TextWidth(table, Widen(ui::ComparisonColumns(texts_).search));
    for (const std::string_view name : ui::kSearchNames) {
        searchWidth = std::max(searchWidth, TextWidth(table, Widen(texts_(name))));
    }
    const std::array<int, 4> figures = FigureWidths();
    return searchWidth + padding + 2 * (figures[0] + figures[1] + figures[2] + figures[3]) +
           2 * GetSystemMetrics(SM_CXEDGE);
}

// Each figure's column: the widest count, or the widest word of its heading, which breaks only between words.
std::array<int, 4> TextbookPane::FigureWidths() const
{
    HWND heading = Item(kHeadingId + 1);
    const int count = TextWidth(Item(kLessonComparisonId), kWidestCount);
    const int padding = MulDiv(12, scale_.dpi, USER_DEFAULT_SCREEN_DPI);
    std::array<int, 4> widths{};
    const ui::ComparisonHeadings headings = ui::ComparisonColumns(texts_);
    for (std::size_t figure = 0; figure < widths.size(); ++figure) {
        const std::wstring words = Widen(headings.figures.at(figure));
        int width = count;
        for (std::size_t from = 0; from < words.size();) {
            const std::size_t blank = std::min(words.find(L' ', from), words.size());
            width = std::max(width, TextWidth(heading, std::wstring_view(words).substr(from, blank - from)));
            from = blank + 1;
        }
        widths.at(figure) = width + padding;
    }
    return widths;
}

// The groups' headings over their four columns, each figure's heading over
// its column, broken into lines, and the table of the searches below them.
void TextbookPane::LayOutComparison(int left, int top, int width)
{
    HWND table = Item(kLessonComparisonId);
    const int line = LineHeight(table);
    const int padding = MulDiv(12, scale_.dpi, USER_DEFAULT_SCREEN_DPI);
    const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
    const std::array<int, 4> figures = FigureWidths();
    const int group = figures[0] + figures[1] + figures[2] + figures[3];
    const int searchWidth = width - edges - 2 * group;
    SendMessageW(table, LVM_SETCOLUMNWIDTH, 0, searchWidth);
    const int inner = left + edges / 2;
    Put(Item(kLessonFirstLabelId), inner + searchWidth, top, group, line);
    Put(Item(kLessonAllLabelId), inner + searchWidth + group, top, group, line);
    const int headingTop = top + line;
    Put(Item(kHeadingId), inner + padding / 2, headingTop + (kHeadingLines - 1) * line, searchWidth - padding, line);
    int columnLeft = inner + searchWidth;
    for (int column = 1; column < kComparisonColumns; ++column) {
        const int columnWidth = figures.at(static_cast<std::size_t>((column - 1) % 4));
        SendMessageW(table, LVM_SETCOLUMNWIDTH, column, columnWidth);
        Put(Item(kHeadingId + column), columnLeft + padding / 4, headingTop, columnWidth - padding / 2,
            kHeadingLines * line);
        columnLeft += columnWidth;
    }
    const int height = TableHeight(table, kComparisonRows, width, scale_.dpi);
    SetRowCount(table, shown_ ? static_cast<int>(shown_->comparison.size()) : 0);
    Put(table, left, headingTop + kHeadingLines * line, width, height);
}

void TextbookPane::Show(const ui::LessonView& view, bool announce)
{
    showing_ = true;
    const ui::LessonView* before = shown_ ? &*shown_ : nullptr;
    ShowChoice(view);
    const auto shownTexts = TextsOf(view);
    for (std::size_t i = 0; i < shownTexts.size(); ++i) {
        const auto& [id, text] = shownTexts.at(i);
        if (before == nullptr || TextsOf(*before).at(i).second != text) {
            SetWindowTextW(Item(id), WithWindowsLineEnds(Widen(text)).c_str());
        }
    }
    SetTextOf(Item(kLessonSolveId), view.solveCaption);
    for (const auto& [id, enabled] :
         {std::pair{kLessonSolveId, view.canSolve}, std::pair{kLessonStopId, view.playing}}) {
        HWND control = Item(id);
        if (!enabled && GetFocus() == control) {
            SetFocus(GetNextDlgTabItem(GetParent(window_), control, FALSE));
        }
        EnableWindow(control, enabled ? TRUE : FALSE);
    }
    ShowStep(view);
    ShowCode(view);
    ShowLines(Item(kLessonStackId), before != nullptr ? before->page.stack : std::vector<std::string>{},
              view.page.stack, scale_.dpi);
    ShowCounters(view);
    ShowComparison(view);
    if (before == nullptr || before->board != view.board) {
        SetTextOf(Item(kLessonBoardId), ui::TextbookBoardWords(texts_, view.page));
        InvalidateRect(Item(kLessonBoardId), nullptr, FALSE);
    }
    shown_ = view;
    ShowTree(view);
    if (view.playing) {
        SetTimer(window_, kPlayTimer, kFrameMilliseconds, nullptr);
    } else {
        KillTimer(window_, kPlayTimer);
    }
    showing_ = false;
    if (announce) {
        // What a screen reader hears, as view.heard says it: where, why, and the notice.
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Item(kLessonWhyId), OBJID_CLIENT, CHILDID_SELF);
        if (!view.notice.empty()) {
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Item(kLessonNoticeId), OBJID_CLIENT, CHILDID_SELF);
        }
    }
}

void TextbookPane::ShowChoice(const ui::LessonView& view)
{
    SendMessageW(Item(kLessonSearchId), CB_SETCURSEL, static_cast<WPARAM>(view.choice.search), 0);
    if (GetFocus() != Item(kLessonSizeId)) {
        SendMessageW(Item(kLessonSizeArrowsId), UDM_SETPOS32, 0, view.choice.n);
        SetWindowTextW(Item(kLessonSizeId), std::to_wstring(view.choice.n).c_str());
    }
    SendMessageW(Item(kLessonAllId), BM_SETCHECK, view.choice.all ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The slider over the whole run, its end one place after the last step; the
// step field as the player left it while it has the keyboard.
void TextbookPane::ShowStep(const ui::LessonView& view)
{
    HWND slider = Item(kLessonSliderId);
    const auto end = static_cast<LPARAM>(view.page.lastStep + 1);
    if (SendMessageW(slider, TBM_GETRANGEMAX, 0, 0) != end) {
        SendMessageW(slider, TBM_SETRANGEMIN, FALSE, 0);
        SendMessageW(slider, TBM_SETRANGEMAX, FALSE, end);
        SendMessageW(slider, TBM_SETPAGESIZE, 0, std::max<LPARAM>(1, end / 20));
    }
    if (GetCapture() != slider) {
        SendMessageW(slider, TBM_SETPOS, TRUE, view.page.atEnd ? end : static_cast<LPARAM>(view.page.step));
    }
    HWND field = Item(kLessonStepId);
    if (GetFocus() != field) {
        SetWindowTextW(field, view.page.atEnd ? Widen(texts_(kWords.endValue)).c_str()
                                              : std::to_wstring(view.page.step).c_str());
    }
}

void TextbookPane::ShowCode(const ui::LessonView& view)
{
    HWND code = Item(kLessonCodeId);
    const bool sameCode = shown_ && shown_->choice.search == view.choice.search &&
                          SendMessageW(code, LB_GETCOUNT, 0, 0) == static_cast<LRESULT>(view.page.code.size());
    if (!sameCode) {
        // The widest line as the list's extent, though it never scrolls: the list is as wide.
        SendMessageW(code, LB_RESETCONTENT, 0, 0);
        int widest = 0;
        for (const std::string& line : CodeLines(view.page.code)) {
            SendMessageW(code, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line).c_str()));
            widest = std::max(widest, TextWidth(code, Widen(line)));
        }
        SendMessageW(code, LB_SETHORIZONTALEXTENT, widest, 0);
    }
    // The lit line, scrolled into view; none before the first Teilschritt.
    SendMessageW(code, LB_SETCURSEL, view.page.codeLine ? static_cast<WPARAM>(*view.page.codeLine) : -1, 0);
}

void TextbookPane::ShowCounters(const ui::LessonView& view)
{
    HWND counters = Item(kLessonCountersId);
    const auto rows = static_cast<int>(view.page.counters.size());
    SetRowCount(counters, rows);
    for (int row = 0; row < rows; ++row) {
        const ui::TextbookCounter& counter = view.page.counters[static_cast<std::size_t>(row)];
        SetCellText(counters, row, 0, counter.name);
        SetCellText(counters, row, 1, ui::Number(counter.value));
    }
}

void TextbookPane::ShowComparison(const ui::LessonView& view)
{
    if (shown_ && shown_->choice.n == view.choice.n && shown_->comparison.size() == view.comparison.size() &&
        SendMessageW(Item(kLessonComparisonId), LVM_GETITEMCOUNT, 0, 0) ==
            static_cast<LRESULT>(view.comparison.size())) {
        return;
    }
    HWND table = Item(kLessonComparisonId);
    const auto rows = static_cast<int>(view.comparison.size());
    SetRowCount(table, rows);
    for (int row = 0; row < rows; ++row) {
        const ui::ComparisonRow& search = view.comparison[static_cast<std::size_t>(row)];
        SetCellText(table, row, 0, search.search);
        for (std::size_t figure = 0; figure < 4; ++figure) {
            SetCellText(table, row, static_cast<int>(1 + figure), search.first.at(figure));
            SetCellText(table, row, static_cast<int>(5 + figure), search.all.at(figure));
        }
    }
}

// The tree's current node and path is its text, which a screen reader reads.
void TextbookPane::ShowTree(const ui::LessonView& view)
{
    HWND tree = Item(kLessonTreeId);
    const std::wstring words = Widen(view.treeWords);
    std::wstring before(static_cast<std::size_t>(GetWindowTextLengthW(tree)) + 1, L'\0');
    before.resize(static_cast<std::size_t>(GetWindowTextW(tree, before.data(), static_cast<int>(before.size()))));
    if (before != words) {
        SetWindowTextW(tree, words.c_str());
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, tree, OBJID_CLIENT, CHILDID_SELF);
    }
    SizeTree();
    InvalidateRect(tree, nullptr, FALSE);
}

// The tree learns the widget's size at every view: a new run brings a new
// tree, and the size once known changes nothing.
void TextbookPane::SizeTree()
{
    RECT client;
    GetClientRect(Item(kLessonTreeId), &client);
    if (client.right > 0 && client.bottom > 0) {
        handlers_.lesson().tree().SetViewport(client.right, client.bottom);
    }
}

LRESULT CALLBACK TextbookPane::PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TextbookPane*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TextbookPane*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->HandleMessage(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TextbookPane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == Item(kLessonSliderId) && LOWORD(wParam) == TB_ENDTRACK) {
            SliderMoved();
        }
        return 0;
    case WM_TIMER:
        if (wParam == kPlayTimer && !handlers_.tick()) {
            KillTimer(window_, kPlayTimer);
        } else if (wParam == kTreeTimer) {
            KillTimer(window_, kTreeTimer);
            InvalidateRect(Item(kLessonTreeId), nullptr, FALSE);
        }
        return 0;
    case WM_CONTEXTMENU:
    case WM_NEXTDLGCTL:
        // The Suchverlauf's menu; and a text box passes Tab on through the Suchverlauf, the dialog.
        return SendMessageW(GetParent(window_), message, wParam, lParam);
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TextbookPane::OnCommand(int id, int code)
{
    if (showing_) {
        return;  // the pane filling itself in
    }
    if (id == kLessonSearchId && code == CBN_SELCHANGE) {
        Deliver(ui::InputKind::ChooseSearch, static_cast<int>(SendMessageW(Item(id), CB_GETCURSEL, 0, 0)));
        return;
    }
    if (id == kLessonSizeId && code == EN_CHANGE) {
        wchar_t typed[8] = {};
        GetWindowTextW(Item(id), typed, static_cast<int>(std::size(typed)));
        const long n = std::wcstol(typed, nullptr, 10);
        if (n >= textbook::kMinSize && n <= textbook::kMaxSize && shown_ && n != shown_->choice.n) {
            Deliver(ui::InputKind::ChooseSize, static_cast<int>(n));
        }
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    for (const auto& [button, action] : kActionButtons) {
        if (id == button) {
            Act(action);
            return;
        }
    }
    switch (id) {
    case IDOK:
        if (GetFocus() == Item(kLessonStepId)) {
            ChooseStep();
        }
        break;
    case kLessonAllId:
        Deliver(ui::InputKind::ChooseAllSolutions, Checked(kLessonAllId) ? 1 : 0);
        break;
    case kLessonGoToId:
        ChooseStep();
        break;
    case kLessonZoomInId:
        Act(ui::LessonAction::ZoomIn);
        break;
    case kLessonZoomOutId:
        Act(ui::LessonAction::ZoomOut);
        break;
    case kLessonCopyId:
        CopyLog();
        break;
    case kLessonSaveLogId:
        SaveLog();
        break;
    case kLessonSaveGifId:
        SaveGif();
        break;
    case kLessonSaveTreeId:
        SaveTree();
        break;
    case kLessonCopyLinkId:
        CopyLink();
        break;
    default:
        break;
    }
}

// "Ende" is the run's end; a step past the run the lesson refuses with its notice.
void TextbookPane::ChooseStep()
{
    wchar_t typed[32] = {};
    GetWindowTextW(Item(kLessonStepId), typed, static_cast<int>(std::size(typed)));
    if (typed == Widen(texts_(kWords.endValue))) {
        Deliver(ui::InputKind::LessonStep, static_cast<int>(ui::kHighestStep + 1));
        return;
    }
    wchar_t* end = nullptr;
    const long long step = std::wcstoll(typed, &end, 10);
    Deliver(ui::InputKind::LessonStep,
            end == typed ? -1 : static_cast<int>(std::clamp<long long>(step, -1, ui::kHighestStep + 1)));
}

void TextbookPane::SliderMoved()
{
    if (!shown_) {
        return;
    }
    const auto place = static_cast<std::int64_t>(SendMessageW(Item(kLessonSliderId), TBM_GETPOS, 0, 0));
    const std::int64_t end = shown_->page.lastStep + 1;
    if (place == (shown_->page.atEnd ? end : shown_->page.step)) {
        return;
    }
    Deliver(ui::InputKind::LessonStep, place >= end ? static_cast<int>(ui::kHighestStep + 1) : static_cast<int>(place));
}

bool TextbookPane::Checked(int id) const
{
    return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool TextbookPane::TakeKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || IsWindowVisible(window_) == FALSE ||
        (message.hwnd != window_ && IsChild(window_, message.hwnd) == FALSE) || IsTextField(message.hwnd) ||
        GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) {
        return false;
    }
    if (message.hwnd == Item(kLessonTreeId)) {
        if (const std::optional<ui::TreeKey> key = TreeKeyOf(message.wParam)) {
            Act(ui::TreeKeyAction(*key));
            return true;
        }
    }
    if (const std::optional<ui::Key> key = LessonKeyOf(message.wParam)) {
        if (const std::optional<ui::LessonAction> action = ui::LessonKeyAction(*key, GetKeyState(VK_SHIFT) < 0)) {
            Act(*action);
            return true;
        }
    }
    return false;
}

// The exports -----------------------------------------------------------------

std::optional<std::wstring> TextbookPane::AskForPath(std::string_view title, std::string_view file,
                                                     std::string_view kind, const wchar_t* pattern,
                                                     const wchar_t* extension) const
{
    return win32::AskForPath(GetParent(window_), held_, WithoutMnemonic(texts_(title)), file,
                             FileFilter(texts_, kind, pattern), extension);
}

void TextbookPane::CopyLog() const
{
    if (CopyText(window_, handlers_.lesson().Log(Checked(kLessonLogSubStepsId)))) {
        handlers_.notice(texts_(kWords.logCopied));
    }
}

// As the Velmar pane's log, a Windows text file.
void TextbookPane::SaveLog() const
{
    const ui::TextbookLesson& lesson = handlers_.lesson();
    if (const auto path = AskForPath(kWords.saveLog, ui::TextbookLogFileName(texts_, lesson.run().problem()),
                                     "Text (*.txt)", L"*.txt", L"txt")) {
        if (!WriteFileBytes(*path, WindowsTextFile(lesson.Log(Checked(kLessonLogSubStepsId))))) {
            CannotWrite(GetParent(window_), *path, texts_);
        }
    }
}

// The tree as it is drawn now, worked out to its last part.
void TextbookPane::SaveTree() const
{
    const ui::TextbookLesson& lesson = handlers_.lesson();
    if (const auto path = AskForPath(kLesson.saveTree, ui::TreeFileName(texts_, lesson.run().problem()), "SVG (*.svg)",
                                     L"*.svg", L"svg")) {
        ui::TreeShapes shapes = lesson.tree().Shapes();
        while (!shapes.complete) {
            shapes = lesson.tree().Shapes();
        }
        if (!WriteFileBytes(*path, ui::TreeSvg(shapes))) {
            CannotWrite(GetParent(window_), *path, texts_);
        }
    }
}

void TextbookPane::CopyLink() const
{
    if (shown_ && CopyText(window_, shown_->commandLine)) {
        handlers_.notice(texts_(kWords.linkCopied));
    }
}

namespace {

// Each step of the plan painted as the board widget paints it, at 100 %,
// with a tree of its own beside it, which the widget's scrolling and zoom
// leave alone.
bool WriteGif(GifWriter& gif, const textbook::TextbookRun& run, bool withTree, const ui::Texts& texts,
              const Palette& palette)
{
    const int board = ui::TextbookBoardSize(run.problem().n);
    const SIZE size{board + (withTree ? kGifGap + kGifTree.cx : 0), std::max<LONG>(board, withTree ? kGifTree.cy : 0)};
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, picture);
    ui::SearchTreeView tree(run);
    tree.SetViewport(kGifTree.cx, kGifTree.cy);
    const ui::GifPlan plan = ui::PlanGif(run);
    bool written = picture != nullptr;
    for (std::size_t i = 0; i < plan.steps.size() && written; ++i) {
        const RECT all{0, 0, size.cx, size.cy};
        SetDCBrushColor(dc, palette(ui::kTreeGround));
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        const ui::TextbookPage page = ui::DescribeTextbook(run, plan.steps[i], 0, texts);
        PaintShapes(dc, ui::TextbookBoardShapes(page), USER_DEFAULT_SCREEN_DPI, palette);
        if (withTree) {
            tree.SetStep(std::min(plan.steps[i], run.lastStep()));
            ui::TreeShapes shapes = tree.Shapes();
            while (!shapes.complete) {
                shapes = tree.Shapes();
            }
            PaintTree(dc, shapes, palette, {board + kGifGap, 0});
        }
        GdiFlush();
        SelectObject(dc, previous);  // a picture selected into a DC is not to be read
        written = gif.Add(picture, i + 1 == plan.steps.size() ? plan.lastDelayCentiseconds : plan.delayCentiseconds);
        SelectObject(dc, picture);
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(picture);
    return gif.Finish() && written;
}

}  // namespace

// Written beside its place first and then moved there, so that the file is never there half made.
void TextbookPane::SaveGif() const
{
    const textbook::TextbookRun& run = handlers_.lesson().run();
    const auto path =
        AskForPath(kLesson.saveGif, ui::GifFileName(texts_, run.problem()), "GIF (*.gif)", L"*.gif", L"gif");
    if (!path) {
        return;
    }
    HCURSOR cursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const std::wstring part = *path + L".part";
    bool written = false;
    {
        GifWriter gif(part);
        written = WriteGif(gif, run, Checked(kLessonGifTreeId), texts_, palette_);
    }
    written = written && MoveFileExW(part.c_str(), path->c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    if (!written) {
        DeleteFileW(part.c_str());
    }
    SetCursor(cursor);
    if (!written) {
        CannotWrite(GetParent(window_), *path, texts_);
    }
}

// Painting ------------------------------------------------------------------

namespace {

// Painted into a picture first, then onto the screen at once: no flicker.
template <class Paint>
void PaintBuffered(HWND window, Paint paint)
{
    PAINTSTRUCT painting;
    HDC dc = BeginPaint(window, &painting);
    RECT client;
    GetClientRect(window, &client);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
    HGDIOBJ previous = SelectObject(memory, picture);
    FillRect(memory, &client, GetSysColorBrush(COLOR_BTNFACE));
    paint(memory, client);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
    EndPaint(window, &painting);
}

TextbookPane* PaneOf(HWND control)
{
    return reinterpret_cast<TextbookPane*>(GetWindowLongPtrW(GetParent(control), GWLP_USERDATA));
}

}  // namespace

LRESULT CALLBACK TextbookPane::BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const TextbookPane* self = PaneOf(window);
    PaintBuffered(window, [self](HDC dc, const RECT&) {
        if (self != nullptr) {
            self->PaintBoard(dc);
        }
    });
    return 0;
}

void TextbookPane::PaintBoard(HDC dc) const
{
    if (shown_) {
        PaintShapes(dc, shown_->board, scale_.dpi, palette_);
    }
}

LRESULT CALLBACK TextbookPane::TreeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TextbookPane* self = PaneOf(window);
    return self != nullptr ? self->HandleTreeMessage(window, message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TextbookPane::HandleTreeMessage(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintBuffered(tree, [this](HDC dc, const RECT& client) { PaintTree(dc, client); });
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(tree, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(tree);
        if (shown_) {
            if (const std::optional<std::int64_t> node = handlers_.lesson().tree().NodeAt(
                    static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))) {
                Deliver(ui::InputKind::LessonStep, static_cast<int>(*node));
            }
        }
        return 0;
    }
    case WM_MOUSEWHEEL: {
        // A notch of the wheel scrolls a sixth of the view, down and to the right as a page does.
        RECT client;
        GetClientRect(tree, &client);
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        Deliver(ui::InputKind::LessonScroll, -notches * std::max<int>(1, client.right / 6));
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(tree, message, wParam, lParam);
}

// What the tree's view works out in this frame; the rest in the next frames.
void TextbookPane::PaintTree(HDC dc, const RECT& client)
{
    if (!shown_) {
        return;
    }
    const ui::TreeShapes shapes = handlers_.lesson().tree().Shapes();
    win32::PaintTree(dc, shapes, palette_);
    if (!shapes.complete) {
        SetTimer(window_, kTreeTimer, kFrameMilliseconds, nullptr);
    }
    if (GetFocus() == Item(kLessonTreeId)) {
        RECT focus = client;
        InflateRect(&focus, -1, -1);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace velmar::win32
