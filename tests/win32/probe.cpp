// The end-to-end tests' hands and eyes inside wine: starts the game, reads
// what X cannot (window texts, states, tooltips, and through the board's
// accessible object what a screen reader hears and where the markers stand),
// and plays the mouse and the keys through the system's input. Run in the
// game's wine prefix; prints UTF-8. See kSubcommands for what it offers.
// VELMAR_LANGUAGE (de, en, qps-ploc; de when unset) is the language of the
// game it looks at, and in "serve" the "--sprache" of the game it starts:
// window titles and the menu's items are looked for in it. A menu path or a
// command's text may be given in German or in that language.
//   velmar_probe SUBCOMMAND [ARGS...]   one answer, about the running game
//   velmar_probe serve                  a subcommand a line from stdin, its
//       arguments after tabs; each answer ends with "= ok" or "= error: ...".
//       The scenario runner drives one game through it.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
#include <psapi.h>
#include <wincodec.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "command_table.h"
#include "control_ids.h"
#include "help_text.h"
#include "info_layout.h"
#include "layout.h"
#include "search_history.h"
#include "tempo.h"
#include "textbook_lesson.h"

namespace {

using velmar::Control;
using velmar::layout::DameLeft;
using velmar::layout::DameTop;
using velmar::win32::ControlId;
using Arguments = std::vector<std::wstring>;

constexpr auto kPoll = std::chrono::milliseconds(10);
const wchar_t* const kMainClass = L"VelmarMain";
const wchar_t* const kMenuClass = L"#32768";
const wchar_t* const kHelpClass = L"VelmarHilfe";

// The controls by their names in the layout.
struct NamedControl {
    const wchar_t* name;
    Control control;
};
// Besides the lookup by name, the table sets the order in which "enabled" prints the buttons, and
// its length bounds the number of Tabs in Focus.
constexpr NamedControl kControls[] = {
    {L"cmdInfo", Control::cmdInfo},   {L"cmdClear", Control::cmdClear}, {L"cmdSetzen", Control::cmdSetzen},
    {L"cmdStart", Control::cmdStart}, {L"cmdStop", Control::cmdStop},   {L"cmdExit", Control::cmdExit},
    {L"cmdCheck", Control::cmdCheck}, {L"chkColor", Control::chkColor}, {L"lblStatus", Control::lblStatus},
};

struct Failure : std::runtime_error {
    // The wide text sits in a member that hides std::exception::what(), which would return just
    // "probe". Handlers therefore have to catch Failure itself to get at the message.
    explicit Failure(const std::wstring& text) : std::runtime_error("probe"), what(text) {}
    std::wstring what;
};

std::string Utf8(const std::wstring& text)
{
    // The first call measures, the second converts. The length is passed explicitly, so no
    // terminator is counted and the result has exactly the text's bytes; an empty text yields size
    // 0 and an empty string.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring Wide(std::string_view utf8)
{
    // The way back from Utf8, with the same two passes. It serves the lines from stdin and the
    // game's UTF-8 tables, whose texts are compared with window texts and arguments in UTF-16.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

velmar::ui::Language LanguageOfEnvironment()
{
    const char* code = std::getenv("VELMAR_LANGUAGE");
    const auto language = velmar::ui::LanguageOfCode(code != nullptr ? code : "de");
    if (!language) {
        std::fputs("probe: VELMAR_LANGUAGE is none of de, en, qps-ploc\n", stderr);
        std::exit(2);
    }
    return *language;
}

// The game's texts as it shows them.
velmar::ui::Texts& GameTexts()
{
    static velmar::ui::Texts texts(LanguageOfEnvironment());
    return texts;
}

std::wstring AsShown(std::string_view german)
{
    return Wide(GameTexts()(german));
}

// TEXT, the German text or as the game shows it.
bool Names(const std::wstring& text, std::string_view german)
{
    return text == Wide(german) || text == AsShown(german);
}

void Print(const std::wstring& text)
{
    const std::string utf8 = Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

// Polls until `holds` is true; false after `seconds`.
bool WaitFor(double seconds, const std::function<bool()>& holds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so it gets at least one look even when `seconds`
    // is 0. The steady clock keeps a change of the system time from cutting a wait short.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

int Number(const std::wstring& text)
{
    return std::stoi(text);
}

// A control by its name ("cmdStart") or its ID.
int ControlIdOf(const std::wstring& name)
{
    for (const NamedControl& named : kControls) {
        if (name == named.name) {
            return ControlId(named.control);
        }
    }
    // Names from the table have been tried by now. The digits are checked before Number so that a
    // mistyped name ends in a Failure with a message rather than in an exception from std::stoi.
    if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos) {
        throw Failure(L"no control " + name);
    }
    return Number(name);
}

HWND MainWindow()
{
    return FindWindowW(kMainClass, AsShown(velmar::layout::kCaption).c_str());
}

// From here on a bare Control means this function, which hides the type of the same name.
// Control::cmdInfo and the like still work, as a name before :: is looked up among types and
// namespaces and skips functions.
HWND Control(HWND parent, int id)
{
    HWND control = GetDlgItem(parent, id);
    if (control == nullptr) {
        throw Failure(L"no control " + std::to_wstring(id));
    }
    return control;
}

std::wstring Text(HWND window)
{
    // One character more than the reported length, for the terminator that GetWindowTextW writes.
    // The text is then cut to the number of characters really copied, which also covers a text
    // that became shorter between the two calls.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The pixel a twips position lands on at the window's resolution.
int Pixels(int twips, int dpi)
{
    // 720 is half of 1440, which turns the division into rounding to the nearest pixel for
    // positions from 0 up. At 96 dpi, 22 twips give 2832 / 1440 = 1 and 23 twips give 2928 / 1440
    // = 2.
    return (twips * dpi + 720) / 1440;
}

// The board's accessible object, as a screen reader gets it.
class Board {
public:
    explicit Board(HWND main) : window_(Control(main, velmar::win32::kBrettId))
    {
        // Yields a reference that this object owns and gives back in its destructor, which is why
        // copying is ruled out: two owners would release it twice. COM has to be initialised
        // before, as wmain does.
        if (AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&object_)) != S_OK) {
            throw Failure(L"the board has no accessible object");
        }
    }
    ~Board() { object_->Release(); }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    HWND window() const { return window_; }

    // Child 1 to 64: the squares; 65 to 72: the markers.
    std::wstring Name(LONG child) const
    {
        // The callee allocates the string and the caller frees it. A child without a name leaves
        // the pointer null, which becomes an empty text; SysFreeString accepts null.
        BSTR name = nullptr;
        object_->get_accName(Child(child), &name);
        std::wstring text = name == nullptr ? L"" : name;
        SysFreeString(name);
        return text;
    }

    // The child with the keyboard's focus, 0 for none or the board itself.
    LONG Focused() const
    {
        // Starts as VT_EMPTY, so a call that fails or finds no focus ends in the 0 branch without
        // a check of its result.
        VARIANT focused{};
        object_->get_accFocus(&focused);
        return focused.vt == VT_I4 ? focused.lVal : 0;
    }

    // A child's place in `window`'s client area; HWND_DESKTOP for the screen.
    RECT Place(LONG child, HWND window) const
    {
        long left = 0;
        long top = 0;
        long width = 0;
        long height = 0;
        // accLocation answers in screen coordinates, as a corner and a size. They are made into
        // two corners because MapWindowPoints moves points, here two of them, from the screen into
        // the window.
        if (object_->accLocation(&left, &top, &width, &height, Child(child)) != S_OK) {
            throw Failure(L"no place for the board's child " + std::to_wstring(child));
        }
        RECT place{left, top, left + width, top + height};
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
        return place;
    }

private:
    // IAccessible takes child numbers wrapped in a VARIANT of type VT_I4; number 0 would mean the
    // board itself.
    static VARIANT Child(LONG child)
    {
        VARIANT variant{};
        variant.vt = VT_I4;
        variant.lVal = child;
        return variant;
    }

    HWND window_;
    IAccessible* object_ = nullptr;
};

// The board's accessible object, made once for a main window: each one a
// screen reader asks for costs wine a round trip through COM's marshalling.
const Board& BoardOf(HWND main)
{
    static std::unique_ptr<Board> board;
    static HWND madeFor = nullptr;
    // The new object is made before the old one goes and before madeFor changes, so if the
    // constructor throws, the pair still belongs together and the next call tries again.
    if (board == nullptr || madeFor != main) {
        board = std::make_unique<Board>(main);
        madeFor = main;
    }
    return *board;
}

LONG FeldChild(int iField)
{
    // Child 0 is the board, so square 0 is child 1 and square 63 is child 64.
    return 1 + iField;
}

LONG DameChild(int iDame)
{
    // The markers follow the 64 squares: marker 0 is child 65 and marker 7 is child 72.
    return 1 + velmar::kSquares + iDame;
}

// Marker i's square as "row,col", or "-" beside the board: where its disc
// is in the client area, against where the layout puts a marker's disc on
// each square at this resolution (a pixel's rounding either way).
std::wstring DameSquare(HWND main, const Board& board, int iDame, int dpi)
{
    const RECT disc = board.Place(DameChild(iDame), main);
    // A marker's box is wider than its disc, whose diameter is the box's height. Half the
    // difference lies left of the disc and is taken off again before the comparison with the box's
    // left edge.
    const int inset = (Pixels(velmar::layout::kDameWidth, dpi) - Pixels(velmar::layout::kDameHeight, dpi)) / 2;
    for (int zeile = 0; zeile < velmar::kBoardSize; ++zeile) {
        for (int spalte = 0; spalte < velmar::kBoardSize; ++spalte) {
            // Squares lie 500 twips apart, about 33 pixels at 96 dpi, so a tolerance of one pixel
            // each way cannot match two squares.
            if (std::abs(disc.top - Pixels(DameTop(zeile), dpi)) <= 1 &&
                std::abs(disc.left - inset - Pixels(DameLeft(spalte), dpi)) <= 1) {
                return std::to_wstring(zeile) + L"," + std::to_wstring(spalte);
            }
        }
    }
    return L"-";
}

std::wstring Markers(HWND main)
{
    const Board& board = BoardOf(main);
    HDC screen = GetDC(main);
    // The resolution is the game window's as this process sees it; wmain has declared the probe
    // DPI-aware first, so Windows does not report a scaled-down value.
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(main, screen);
    std::wstring squares;
    for (int i = 0; i < velmar::kQueens; ++i) {
        squares += (i == 0 ? L"" : L" ") + DameSquare(main, board, i, dpi);
    }
    return squares;
}

HWND InfoDialog()
{
    return FindWindowW(nullptr, AsShown(velmar::info_layout::kCaption).c_str());
}

bool InfoOpen()
{
    return IsWindowVisible(InfoDialog()) != FALSE;
}

bool Shown(HWND window)
{
    return window != nullptr && IsWindowVisible(window) != FALSE;
}

DWORD GameProcess(HWND main)
{
    // Stays 0 when `main` is not a window, and OpenProcess then fails in OpenGame, which turns it
    // into a Failure.
    DWORD id = 0;
    GetWindowThreadProcessId(main, &id);
    return id;
}

HANDLE OpenGame(HWND main, DWORD access)
{
    // The caller owns the handle and has to close it. Callers ask for just the rights they need:
    // reading counters takes fewer than exchanging memory with the game.
    HANDLE process = OpenProcess(access, FALSE, GameProcess(main));
    if (process == nullptr) {
        throw Failure(L"cannot open the game's process");
    }
    return process;
}

// Room in the game's memory, for as long as it is read.
struct GameMemory {
    GameMemory(HWND main, std::size_t bytes)
        : process(OpenGame(main, PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE)),
          remote(static_cast<char*>(VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE)))
    {}
    GameMemory(const GameMemory&) = delete;
    GameMemory& operator=(const GameMemory&) = delete;
    ~GameMemory()
    {
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        CloseHandle(process);
    }
    HANDLE process;
    char* remote;
};

SIZE_T ResidentBytes(HWND main)
{
    HANDLE process = OpenGame(main, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
    // Zeroed with its size filled in, as the call demands; if the call fails, the answer is 0
    // bytes.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(process, &counters, sizeof counters);
    CloseHandle(process);
    return counters.WorkingSetSize;
}

// The tooltip of a control that is a tool of the main window by its ID. The
// tooltip's messages take pointers, so they point into the game's memory.
HWND TooltipsOf(HWND main)
{
    HWND tips = nullptr;
    // Passing the last hit back as the starting point makes FindWindowExW go on behind it. The
    // loop passes tooltips of other owners and ends at the main window's own or at null.
    while ((tips = FindWindowExW(nullptr, tips, L"tooltips_class32", nullptr)) != nullptr &&
           GetWindow(tips, GW_OWNER) != main) {
    }
    return tips;
}

std::wstring Tooltip(HWND main, int id)
{
    HWND tips = TooltipsOf(main);
    if (tips == nullptr) {
        return L"";
    }
    constexpr std::size_t kChars = 256;
    const GameMemory memory(main, sizeof(TTTOOLINFOW) + kChars * sizeof(wchar_t));
    char* remote = memory.remote;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = main;
    tool.uId = static_cast<UINT_PTR>(id);
    tool.lpszText = reinterpret_cast<wchar_t*>(remote + sizeof tool);
    std::wstring text(kChars, L'\0');
    WriteProcessMemory(memory.process, remote, &tool, sizeof tool, nullptr);
    SendMessageW(tips, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(memory.process, remote + sizeof tool, text.data(), kChars * sizeof(wchar_t), nullptr);
    text.resize(text.find(L'\0'));
    return text;
}

// The mouse and the keys ----------------------------------------------------

// On a busy machine wine's desktop can take no input for a moment: none is sent then, and it is tried again.
void SendInputs(std::vector<INPUT> inputs)
{
    UINT sent = 0;
    for (int attempt = 0; attempt < 40 && sent == 0; ++attempt) {
        sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        if (sent == 0) {
            Sleep(50);
        }
    }
    if (sent != inputs.size()) {
        throw Failure(L"the system took no input");
    }
}

INPUT Mouse(DWORD flags, POINT at = {})
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if ((flags & MOUSEEVENTF_MOVE) != 0) {
        input.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
        // Absolute moves count the primary screen from 0 to 65535 whatever its size. On a screen
        // 1024 wide, pixel 0 maps to 0 and pixel 1023 to 65535; without the - 1 the last pixel
        // would fall short of the edge.
        input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    return input;
}

// Clicks with a button `count` times at the centre of `place` (screen coordinates).
void ClickAt(RECT place, int count = 1, bool right = false)
{
    const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    // The move comes first in the same batch, so the presses land at the target. With count 2 the
    // pairs follow at once, close enough in time and place to be a double click.
    std::vector<INPUT> inputs{Mouse(MOUSEEVENTF_MOVE, centre)};
    for (int i = 0; i < count; ++i) {
        inputs.push_back(Mouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(Mouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
    }
    SendInputs(inputs);
}

RECT ScreenPlace(HWND window)
{
    RECT place;
    GetWindowRect(window, &place);
    return place;
}

// Keys by their names in the scenarios: "Ctrl+Z", "Shift+Tab", "F1", "E".
struct NamedKey {
    const wchar_t* name;
    WORD key;
    bool extended = false;
};
constexpr NamedKey kKeys[] = {
    {L"F1", VK_F1},
    {L"Escape", VK_ESCAPE},
    {L"Return", VK_RETURN},
    {L"Enter", VK_RETURN, true},
    {L"Space", VK_SPACE},
    {L"Tab", VK_TAB},
    {L"Plus", VK_OEM_PLUS},
    {L"Minus", VK_OEM_MINUS},
    {L"Period", VK_OEM_PERIOD},
    {L"Comma", VK_OEM_COMMA},
    {L"PageDown", VK_NEXT, true},
    {L"PageUp", VK_PRIOR, true},
    {L"Up", VK_UP, true},
    {L"Down", VK_DOWN, true},
    {L"Left", VK_LEFT, true},
    {L"Right", VK_RIGHT, true},
    {L"Home", VK_HOME, true},
    {L"End", VK_END, true},
    {L"Ctrl", VK_CONTROL},
    {L"Shift", VK_SHIFT},
    {L"Alt", VK_MENU},
};

NamedKey KeyNamed(const std::wstring& name)
{
    for (const NamedKey& key : kKeys) {
        if (name == key.name) {
            return key;
        }
    }
    // For capital letters and digits the virtual key code equals the character code. Small letters
    // are refused because their codes belong to other keys: that of "a" is the numeric pad's 1.
    if (name.size() == 1 && (std::iswupper(name[0]) || std::iswdigit(name[0]))) {
        return {L"", static_cast<WORD>(name[0])};
    }
    throw Failure(L"no key " + name);
}

INPUT Key(NamedKey key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key.key;
    // The scan code is worked out from the key as a keyboard would deliver it, for receivers that
    // look at it and not just at the virtual key.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key.key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (key.extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

// One key with its modifiers, pressed and let go: "Ctrl+Z".
void PressKey(const std::wstring& name)
{
    std::vector<NamedKey> keys;
    std::size_t from = 0;
    // Cuts off the parts before each +; the rest after the last one is added below the loop.
    // "Ctrl+Z" gives Ctrl and Z, and a plain "E" skips the loop.
    for (std::size_t plus; (plus = name.find(L'+', from)) != std::wstring::npos; from = plus + 1) {
        keys.push_back(KeyNamed(name.substr(from, plus - from)));
    }
    keys.push_back(KeyNamed(name.substr(from)));
    std::vector<INPUT> inputs;
    for (const NamedKey& key : keys) {
        inputs.push_back(Key(key, false));
    }
    // Released in reverse order, so the modifier is held until the key is up: Ctrl down, Z down, Z
    // up, Ctrl up.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        inputs.push_back(Key(*key, true));
    }
    SendInputs(inputs);
}

bool GameWindow(HWND main, HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // A null window is ruled out explicitly: its process would stay 0, which could equal the
    // answer for a main window that has gone.
    return window != nullptr && process == GameProcess(main);
}

// Keys go to the window that has the keyboard, as a window manager keeps it
// on one of the game's windows: on the main window when none has it.
void TakeKeyboard(HWND main)
{
    // Nothing is done when one of the game's windows is already in front. Thus keys meant for the
    // info dialog or the help go there and are not pulled over to the main window.
    if (!GameWindow(main, GetForegroundWindow())) {
        SetForegroundWindow(main);
        if (!WaitFor(20, [main] { return GameWindow(main, GetForegroundWindow()); })) {
            throw Failure(L"the game's window does not come to the foreground");
        }
    }
}

void PressKeys(HWND main, const Arguments& names)
{
    // Taken once for the whole list, so a key that opens another window can be followed by keys
    // for that window.
    TakeKeyboard(main);
    for (const std::wstring& name : names) {
        PressKey(name);
    }
}

HWND FocusedControl(HWND main)
{
    // GetFocus would see just the calling thread's focus; this asks about the game's thread. The
    // struct is zeroed, so a failed call reads as no focus.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info);
    return info.hwndFocus;
}

// Tab, as a player does, until the control has the focus.
void Focus(HWND main, int id)
{
    HWND control = Control(main, id);
    // The focus is read before each Tab, so a control that already has it gets no key. With nine
    // named controls the loop sends at most 11 Tabs and then gives up instead of circling for
    // good.
    for (int tabs = 0; tabs <= static_cast<int>(std::size(kControls)) + 1; ++tabs) {
        HWND focused = FocusedControl(main);
        if (focused == control) {
            return;
        }
        PressKeys(main, {L"Tab"});
        // The game handles the key some time after it was sent. Without this wait the next round
        // could read the old focus and send one Tab too many. A Tab that moves nothing costs five
        // seconds and one round.
        WaitFor(5, [&] { return FocusedControl(main) != focused; });
    }
    throw Failure(L"Tab never brought the focus to control " + std::to_wstring(id));
}

// The popup menus on the screen, a submenu after its menu.
int ShownMenus()
{
    int shown = 0;
    // Walks through the top-level windows of the menu class, each search going on behind the last
    // hit, and counts the visible ones: 1 for the menu alone, 2 with a submenu open.
    for (HWND menu = nullptr; (menu = FindWindowExW(nullptr, menu, kMenuClass, nullptr)) != nullptr;) {
        shown += Shown(menu) ? 1 : 0;
    }
    return shown;
}

HWND ShownMenu()
{
    HWND menu = FindWindowW(kMenuClass, nullptr);
    return Shown(menu) ? menu : nullptr;
}

// The right mouse button on the window's own background, left of the board
// under the markers; the menu takes keys once its thread tracks it. The
// mouse then leaves for the screen's far corner: a move over the menu, even
// one the system makes up as the menu shows under the mouse, takes the
// selection from the item the keys have chosen.
// With the right mouse button at `spot` in `window`'s client area, the main window's by default.
void OpenMenu(HWND main, HWND window = nullptr, POINT spot = {20, 290})
{
    TakeKeyboard(main);
    ClientToScreen(window != nullptr ? window : main, &spot);
    ClickAt({spot.x, spot.y, spot.x, spot.y}, 1, true);
    const auto tracking = [main] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info);
        return ShownMenus() > 0 && (info.flags & GUI_INMENUMODE) != 0;
    };
    if (!WaitFor(20, tracking)) {
        throw Failure(L"no context menu after a right click");
    }
    SendInputs({Mouse(MOUSEEVENTF_MOVE, {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1})});
}

// The command whose menu text is `text`.
std::size_t CommandIndex(const std::wstring& text)
{
    for (std::size_t i = 0; i < velmar::ui::kCommands.size(); ++i) {
        if (Names(text, velmar::ui::kCommands[i].text)) {
            return i;
        }
    }
    throw Failure(L"no command '" + text + L"' in the command table");
}

enum class Submenu { None, Tempo, Languages };

Submenu SubmenuOf(const velmar::ui::Command& command)
{
    return velmar::ui::InTempoMenu(command)      ? Submenu::Tempo
           : velmar::ui::InLanguageMenu(command) ? Submenu::Languages
                                                 : Submenu::None;
}

Submenu SubmenuNamed(const std::wstring& name)
{
    if (Names(name, velmar::ui::kTempoMenuText)) {
        return Submenu::Tempo;
    }
    if (Names(name, velmar::ui::kLanguageMenuText)) {
        return Submenu::Languages;
    }
    throw Failure(L"no submenu " + name);
}

// An item of the context menu by its text, "Tempo/Sofort" or "Sprache ·
// Language/English" in a submenu: the menu as the command table builds it,
// walked with the keys, which pass over separators. The tempo's submenu is
// the first item, the languages' the last.
// The keys that choose the item TEXT, or SUBMENU/TEXT, in the context menu just opened.
std::vector<std::wstring> MenuKeys(const std::wstring& path)
{
    const std::size_t slash = path.find(L'/');
    const Submenu submenu = slash == std::wstring::npos ? Submenu::None : SubmenuNamed(path.substr(0, slash));
    const std::size_t index = CommandIndex(path.substr(slash == std::wstring::npos ? 0 : slash + 1));
    if (SubmenuOf(velmar::ui::kCommands[index]) != submenu) {
        throw Failure(L"'" + path + L"' is not where the menu has it");
    }
    std::vector<std::wstring> keys;
    switch (submenu) {
    case Submenu::Tempo:
        keys = {L"Down", L"Right"};  // the submenu "Tempo", opened on its first item
        break;
    case Submenu::Languages:
        keys = {L"Up", L"Right"};  // from no item to the last
        break;
    case Submenu::None:
        keys = {L"Down", L"Down"};  // past the submenu "Tempo"
        break;
    }
    for (std::size_t i = 0; i < index; ++i) {
        if (SubmenuOf(velmar::ui::kCommands[i]) == submenu) {
            keys.emplace_back(L"Down");
        }
    }
    keys.emplace_back(L"Return");
    return keys;
}

void ChooseFromMenu(HWND main, const std::wstring& path, HWND window = nullptr)
{
    OpenMenu(main, window);
    for (const std::wstring& key : MenuKeys(path)) {
        PressKey(key);
        if (key == L"Right" && !WaitFor(20, [] { return ShownMenus() > 1; })) {
            throw Failure(L"the submenu did not open");
        }
    }
    if (!WaitFor(20, [] { return ShownMenus() == 0; })) {
        throw Failure(L"the menu stayed open after Return on '" + path + L"'");
    }
}

void Await(const std::wstring& what, const std::wstring& seconds, const std::function<std::wstring()>& current)
{
    // The text is fetched anew for every look and has to equal `what` exactly. For the message it
    // is fetched once more, so it shows the state after the time ran out.
    if (!WaitFor(std::stod(seconds), [&] { return current() == what; })) {
        throw Failure(L"waited " + seconds + L" s for '" + what + L"', still '" + current() + L"'");
    }
}

// The Suchverlauf ----------------------------------------------------------

// Its controls by the names the tests give them.
struct NamedHistoryControl {
    const wchar_t* name;
    int id;
};
constexpr NamedHistoryControl kHistoryControls[] = {
    {L"state", velmar::win32::kHistoryStateId},
    {L"position", velmar::win32::kHistoryPositionId},
    {L"notice", velmar::win32::kHistoryNoticeId},
    {L"counters", velmar::win32::kHistoryCountersId},
    {L"slider", velmar::win32::kHistorySliderId},
    {L"board", velmar::win32::kHistoryBoardId},
    {L"stepBack", velmar::win32::kHistoryStepBackId},
    {L"stepForward", velmar::win32::kHistoryStepForwardId},
    {L"subStepBack", velmar::win32::kHistorySubStepBackId},
    {L"subStepForward", velmar::win32::kHistorySubStepForwardId},
    {L"runEnd", velmar::win32::kHistoryRunEndId},
    {L"step", velmar::win32::kHistoryStepId},
    {L"goTo", velmar::win32::kHistoryGoToId},
    {L"stack", velmar::win32::kHistoryStackId},
    {L"code", velmar::win32::kHistoryCodeId},
    {L"why", velmar::win32::kHistoryWhyId},
    {L"tried", velmar::win32::kHistoryTriedId},
    {L"recent", velmar::win32::kHistoryRecentId},
    {L"copy", velmar::win32::kHistoryCopyId},
    {L"saveLog", velmar::win32::kHistorySaveLogId},
    {L"logSubSteps", velmar::win32::kHistoryLogSubStepsId},
    {L"savePicture", velmar::win32::kHistorySavePictureId},
    {L"search", velmar::win32::kHistorySearchId},
};

// An edit keeps its text itself, where GetWindowText from another process does not look.
std::wstring EditText(HWND control)
{
    // Windows copies the buffers of WM_GETTEXT and the other standard messages between processes,
    // so a pointer into the probe's own memory works here. Tooltip and Counters use messages for
    // which it does not, and have to allocate in the game.
    std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

HWND HistoryWindow(HWND main)
{
    HWND history = FindWindowW(velmar::win32::kHistoryClass, nullptr);
    // The owner tells this game's window from that of another running game. Visibility is not
    // asked, so a window that was opened and then hidden can still be read; "history-state" is the
    // one that tells the two apart.
    if (history == nullptr || GetWindow(history, GW_OWNER) != main) {
        throw Failure(L"the Suchverlauf has never been opened");
    }
    return history;
}

HWND HistoryControl(HWND main, const std::wstring& name)
{
    for (const NamedHistoryControl& named : kHistoryControls) {
        if (name == named.name) {
            return Control(HistoryWindow(main), named.id);
        }
    }
    throw Failure(L"no control " + name + L" in the Suchverlauf");
}

// The name of the Suchverlauf's control that has the keyboard, "outside" when none has.
std::wstring HistoryFocus(HWND main)
{
    HWND focused = FocusedControl(main);
    for (const NamedHistoryControl& named : kHistoryControls) {
        if (focused == GetDlgItem(HistoryWindow(main), named.id)) {
            return named.name;
        }
    }
    return L"outside";
}

// For the counters, the stack and the pseudocode: NAME LINES ROOM, the lines
// they hold and how many show without scrolling, and whether a scroll bar
// shows; for the counters' columns: columns WIDTH ROOM.
std::wstring HistoryRoom(HWND main)
{
    const auto bars = [](HWND control) {
        std::wstring shown;
        for (const auto& [bar, name] :
             {std::pair{OBJID_VSCROLL, L" vertical"}, std::pair{OBJID_HSCROLL, L" horizontal"}}) {
            SCROLLBARINFO info{};
            info.cbSize = sizeof info;
            if (GetScrollBarInfo(control, bar, &info) != FALSE && (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0) {
                shown += name;
            }
        }
        return shown;
    };
    HWND history = HistoryWindow(main);
    std::wstring room;
    for (const auto& [name, id] :
         {std::pair{L"stack", velmar::win32::kHistoryStackId}, std::pair{L"code", velmar::win32::kHistoryCodeId},
          std::pair{L"recent", velmar::win32::kHistoryRecentId}}) {
        HWND list = Control(history, id);
        RECT client;
        GetClientRect(list, &client);
        const auto lines = SendMessageW(list, LB_GETCOUNT, 0, 0);
        const auto height = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
        room += std::wstring(name) + L" " + std::to_wstring(lines) + L" " + std::to_wstring(client.bottom / height) +
                bars(list) + L"\n";
    }
    HWND counters = Control(history, velmar::win32::kHistoryCountersId);
    room += L"counters " + std::to_wstring(SendMessageW(counters, LVM_GETITEMCOUNT, 0, 0)) + L" " +
            std::to_wstring(SendMessageW(counters, LVM_GETCOUNTPERPAGE, 0, 0)) + bars(counters) + L"\n";
    LRESULT width = 0;
    for (int column = 0; column < 3; ++column) {
        width += SendMessageW(counters, LVM_GETCOLUMNWIDTH, column, 0);
    }
    RECT client;
    GetClientRect(counters, &client);
    return room + L"columns " + std::to_wstring(width) + L" " + std::to_wstring(client.right);
}

HWND HistoryInFront(HWND main)
{
    HWND history = HistoryWindow(main);
    if (GetForegroundWindow() != history) {
        SetForegroundWindow(history);
        if (!WaitFor(20, [history] { return GetForegroundWindow() == history; })) {
            throw Failure(L"the Suchverlauf does not come to the foreground");
        }
    }
    return history;
}

// Keys as a player types them with the Suchverlauf in front.
void PressKeysInHistory(HWND main, const Arguments& names)
{
    HistoryInFront(main);
    for (const std::wstring& name : names) {
        PressKey(name);
    }
}

std::wstring ListLine(HWND list, LRESULT index)
{
    // The length leaves out the terminator, which LB_GETTEXT writes as well, hence one more. Its
    // answer, the number of characters copied, trims the line again.
    std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, index, 0)) + 1, L'\0');
    line.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()))));
    return line;
}

// The textbook pane -----------------------------------------------------------

constexpr NamedHistoryControl kLessonControls[] = {
    {L"search", velmar::win32::kLessonSearchId},
    {L"size", velmar::win32::kLessonSizeId},
    {L"all", velmar::win32::kLessonAllId},
    {L"title", velmar::win32::kLessonTitleId},
    {L"state", velmar::win32::kLessonStateId},
    {L"notice", velmar::win32::kLessonNoticeId},
    {L"solve", velmar::win32::kLessonSolveId},
    {L"stop", velmar::win32::kLessonStopId},
    {L"stepBack", velmar::win32::kLessonStepBackId},
    {L"subStepBack", velmar::win32::kLessonSubStepBackId},
    {L"subStepForward", velmar::win32::kLessonSubStepForwardId},
    {L"stepForward", velmar::win32::kLessonStepForwardId},
    {L"runEnd", velmar::win32::kLessonRunEndId},
    {L"slider", velmar::win32::kLessonSliderId},
    {L"step", velmar::win32::kLessonStepId},
    {L"goTo", velmar::win32::kLessonGoToId},
    {L"position", velmar::win32::kLessonPositionId},
    {L"board", velmar::win32::kLessonBoardId},
    {L"tree", velmar::win32::kLessonTreeId},
    {L"zoomOut", velmar::win32::kLessonZoomOutId},
    {L"zoomIn", velmar::win32::kLessonZoomInId},
    {L"counters", velmar::win32::kLessonCountersId},
    {L"code", velmar::win32::kLessonCodeId},
    {L"stack", velmar::win32::kLessonStackId},
    {L"why", velmar::win32::kLessonWhyId},
    {L"comparison", velmar::win32::kLessonComparisonId},
    {L"copy", velmar::win32::kLessonCopyId},
    {L"saveLog", velmar::win32::kLessonSaveLogId},
    {L"logSubSteps", velmar::win32::kLessonLogSubStepsId},
    {L"saveGif", velmar::win32::kLessonSaveGifId},
    {L"gifTree", velmar::win32::kLessonGifTreeId},
    {L"saveTree", velmar::win32::kLessonSaveTreeId},
    {L"copyLink", velmar::win32::kLessonCopyLinkId},
};

HWND LessonPane(HWND main)
{
    HWND pane = FindWindowExW(HistoryWindow(main), nullptr, velmar::win32::kLessonClass, nullptr);
    if (pane == nullptr) {
        throw Failure(L"the Suchverlauf has never shown a textbook search");
    }
    return pane;
}

HWND LessonControl(HWND main, const std::wstring& name)
{
    for (const NamedHistoryControl& named : kLessonControls) {
        if (name == named.name) {
            return Control(LessonPane(main), named.id);
        }
    }
    throw Failure(L"no control " + name + L" in the textbook pane");
}

// A Suchverlauf button by its German caption without "&", in whichever pane shows.
HWND LessonButton(HWND main, const std::wstring& caption)
{
    HWND pane = LessonPane(main);
    if (!Shown(pane)) {
        throw Failure(L"the textbook pane does not show");
    }
    for (const NamedHistoryControl& named : kLessonControls) {
        HWND control = Control(pane, named.id);
        std::wstring text = Text(control);
        std::erase(text, L'&');
        wchar_t name[16] = {};
        GetClassNameW(control, name, static_cast<int>(std::size(name)));
        if (_wcsicmp(name, L"Button") == 0 && (text == caption || Names(text, Utf8(caption)))) {
            return control;
        }
    }
    throw Failure(L"no button '" + caption + L"' in the textbook pane");
}

std::wstring ListLines(HWND list)
{
    std::wstring lines;
    for (LRESULT i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
        lines += (i == 0 ? L"" : L"\n") + ListLine(list, i);
    }
    return lines;
}

std::wstring LitLine(HWND list)
{
    const LRESULT line = SendMessageW(list, LB_GETCURSEL, 0, 0);
    return line == LB_ERR ? L"" : ListLine(list, line);
}

// The combo box dropped with a click and moved one item with an arrow key,
// then Return: one choice at a time, as each shows its own pane. (A click
// on an item of a dropped list does not reach it under a bare X server.)
void StepInCombo(HWND combo, bool down)
{
    ClickAt(ScreenPlace(combo));
    HWND list = nullptr;
    const auto dropped = [&list] {
        for (list = nullptr; (list = FindWindowExW(nullptr, list, L"ComboLBox", nullptr)) != nullptr;) {
            if (Shown(list)) {
                return true;
            }
        }
        return false;
    };
    if (!WaitFor(20, dropped)) {
        throw Failure(L"the list did not drop down");
    }
    PressKey(down ? L"Down" : L"Up");
    PressKey(L"Return");
    if (!WaitFor(20, [&] { return !Shown(list); })) {
        throw Failure(L"the list stayed open");
    }
}

// The search, N or goal chosen through the pane's controls, or the Velmar pane's choice.
void ChooseLesson(HWND main, const std::wstring& what, const std::wstring& value)
{
    if (what == L"search") {
        const auto target =
            std::ranges::find_if(velmar::ui::kSearchNames, [&](std::string_view name) { return Names(value, name); }) -
            velmar::ui::kSearchNames.begin();
        if (target == std::ssize(velmar::ui::kSearchNames)) {
            throw Failure(L"no search " + value);
        }
        HistoryInFront(main);
        const auto shownCombo = [&] {
            HWND lesson = FindWindowExW(HistoryWindow(main), nullptr, velmar::win32::kLessonClass, nullptr);
            return Shown(lesson) ? Control(lesson, velmar::win32::kLessonSearchId) : HistoryControl(main, L"search");
        };
        for (int moves = 0; moves < 4; ++moves) {
            HWND combo = shownCombo();
            const LRESULT current = SendMessageW(combo, CB_GETCURSEL, 0, 0);
            if (current == target) {
                return;
            }
            StepInCombo(combo, current < target);
            WaitFor(20, [&] { return SendMessageW(shownCombo(), CB_GETCURSEL, 0, 0) != current; });
        }
        throw Failure(L"the search '" + value + L"' was not chosen");
    }
    HWND pane = FindWindowExW(HistoryWindow(main), nullptr, velmar::win32::kLessonClass, nullptr);
    if (!Shown(pane)) {
        throw Failure(L"no textbook search chosen for " + what);
    }
    if (what == L"n") {
        HWND size = Control(pane, velmar::win32::kLessonSizeId);
        HistoryInFront(main);
        ClickAt(ScreenPlace(size));
        WaitFor(5, [&] { return FocusedControl(main) == size; });
        PressKeys(main, {L"End", L"Shift+Home"});
        for (const wchar_t digit : value) {
            PressKey(std::wstring(1, digit));
        }
    } else if (what == L"all") {
        HWND all = Control(pane, velmar::win32::kLessonAllId);
        if ((SendMessageW(all, BM_GETCHECK, 0, 0) == BST_CHECKED) != (value == L"true")) {
            HistoryInFront(main);
            ClickAt(ScreenPlace(all));
        }
    } else {
        throw Failure(L"no choice " + what);
    }
}

// Tab, as a player reaches the tree by the keyboard: a click would go to a
// node, and the label's letter is another control's too in some languages.
void FocusTree(HWND main)
{
    HWND tree = LessonControl(main, L"tree");
    HistoryInFront(main);
    for (std::size_t tabs = 0; tabs <= std::size(kLessonControls) + 16; ++tabs) {
        HWND focused = FocusedControl(main);
        if (focused == tree) {
            return;
        }
        PressKey(L"Tab");
        WaitFor(5, [&] { return FocusedControl(main) != focused; });
    }
    throw Failure(L"Tab never brought the keyboard to the tree");
}

// A click at (X, Y) in the tree's client area.
void ClickTree(HWND main, int x, int y)
{
    HWND tree = LessonControl(main, L"tree");
    HistoryInFront(main);
    POINT at{x, y};
    ClientToScreen(tree, &at);
    ClickAt({at.x, at.y, at.x, at.y});
}

// NAME LEFT TOP RIGHT BOTTOM of each of the pane's controls, in the Suchverlauf's client area.
std::wstring LessonPlaces(HWND main)
{
    HWND history = HistoryWindow(main);
    std::wstring places;
    std::vector<NamedHistoryControl> controls(std::begin(kLessonControls), std::end(kLessonControls));
    // The comparison's headings: its groups', then a static over each column.
    static const std::array<std::wstring, 11> kHeadings = {L"firstHeading", L"allHeading", L"heading0", L"heading1",
                                                           L"heading2",     L"heading3",   L"heading4", L"heading5",
                                                           L"heading6",     L"heading7",   L"heading8"};
    controls.push_back({kHeadings[0].c_str(), velmar::win32::kLessonFirstLabelId});
    controls.push_back({kHeadings[1].c_str(), velmar::win32::kLessonAllLabelId});
    for (int column = 0; column < 9; ++column) {
        controls.push_back(
            {kHeadings.at(static_cast<std::size_t>(2 + column)).c_str(), velmar::win32::kLessonHeadingId + column});
    }
    for (const NamedHistoryControl& named : controls) {
        RECT place = ScreenPlace(Control(LessonPane(main), named.id));
        MapWindowPoints(HWND_DESKTOP, history, reinterpret_cast<POINT*>(&place), 2);
        places += std::wstring(places.empty() ? L"" : L"\n") + named.name + L" " + std::to_wstring(place.left) + L" " +
                  std::to_wstring(place.top) + L" " + std::to_wstring(place.right) + L" " +
                  std::to_wstring(place.bottom);
    }
    return places;
}

bool ScrollBarShown(HWND control, LONG bar)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    return GetScrollBarInfo(control, bar, &info) != FALSE && (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
}

// NAME LINES ROOM [vertical]: the pane's lists and tables, how many lines they hold, how many show
// without scrolling, and a vertical scroll bar if one shows; "columns NAME WIDTH ROOM" for the tables;
// "code-width WIDTH ROOM" for the pseudocode's widest line.
std::wstring LessonRoom(HWND main)
{
    std::wstring room;
    const auto add = [&](const std::wstring& line) { room += (room.empty() ? L"" : L"\n") + line; };
    for (const wchar_t* name : {L"code", L"stack"}) {
        HWND list = LessonControl(main, name);
        RECT client;
        GetClientRect(list, &client);
        const auto height = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
        add(std::wstring(name) + L" " + std::to_wstring(SendMessageW(list, LB_GETCOUNT, 0, 0)) + L" " +
            std::to_wstring(client.bottom / height) + (ScrollBarShown(list, OBJID_VSCROLL) ? L" vertical" : L""));
    }
    // The game's own measure of the pseudocode's widest line, against the list's inner width.
    HWND code = LessonControl(main, L"code");
    RECT codeClient;
    GetClientRect(code, &codeClient);
    add(L"code-width " + std::to_wstring(SendMessageW(code, LB_GETHORIZONTALEXTENT, 0, 0)) + L" " +
        std::to_wstring(codeClient.right));
    for (const wchar_t* name : {L"counters", L"comparison"}) {
        HWND table = LessonControl(main, name);
        add(std::wstring(name) + L" " + std::to_wstring(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0)) + L" " +
            std::to_wstring(SendMessageW(table, LVM_GETCOUNTPERPAGE, 0, 0)) +
            (ScrollBarShown(table, OBJID_VSCROLL) ? L" vertical" : L""));
        LRESULT width = 0;
        for (int column = 0; column < (std::wstring(name) == L"counters" ? 2 : 9); ++column) {
            width += SendMessageW(table, LVM_GETCOLUMNWIDTH, column, 0);
        }
        RECT client;
        GetClientRect(table, &client);
        add(L"columns " + std::wstring(name) + L" " + std::to_wstring(width) + L" " + std::to_wstring(client.right));
    }
    return room;
}

// WIC reads the GIF back: its frames, and the colour at (X, Y) in the first and the last.
std::wstring ReadGif(const std::wstring& path, int x, int y)
{
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnLoad,
                                                  &decoder))) {
        if (factory != nullptr) {
            factory->Release();
        }
        throw Failure(L"WIC cannot read " + path);
    }
    UINT frames = 0;
    decoder->GetFrameCount(&frames);
    std::wstring answer = L"frames " + std::to_wstring(frames);
    for (const UINT index : {0U, frames - 1}) {
        IWICBitmapFrameDecode* frame = nullptr;
        IWICFormatConverter* converter = nullptr;
        BYTE pixel[4] = {};
        const WICRect one{x, y, 1, 1};
        if (frames == 0 || FAILED(decoder->GetFrame(index, &frame)) ||
            FAILED(factory->CreateFormatConverter(&converter)) ||
            FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                         WICBitmapPaletteTypeCustom)) ||
            FAILED(converter->CopyPixels(&one, 4, 4, pixel))) {
            answer += L"\nunreadable";
        } else {
            answer +=
                L"\n" + std::to_wstring(pixel[2]) + L"," + std::to_wstring(pixel[1]) + L"," + std::to_wstring(pixel[0]);
        }
        if (converter != nullptr) {
            converter->Release();
        }
        if (frame != nullptr) {
            frame->Release();
        }
    }
    decoder->Release();
    factory->Release();
    return answer;
}

// How many pictures the game plans for a GIF of this run: SEARCH (zeilen, vorausschau) N GOAL (alle, erste).
std::wstring PlannedPictures(const std::wstring& search, const std::wstring& n, const std::wstring& goal)
{
    const velmar::textbook::TextbookRun run(
        {Number(n),
         search == L"zeilen" ? velmar::textbook::Strategy::Rows : velmar::textbook::Strategy::ForwardChecking,
         goal == L"alle" ? velmar::textbook::Goal::All : velmar::textbook::Goal::First});
    return std::to_wstring(velmar::ui::PlanGif(run).steps.size());
}

// The text a control of the game writes into its item in the game's memory:
// the item at its start, room for `chars` characters after it.

template <class Item>
std::wstring RemoteItemText(const GameMemory& memory, HWND control, UINT message, WPARAM index, Item item,
                            std::size_t chars)
{
    HANDLE process = memory.process;
    char* remote = memory.remote;
    item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof item);
    item.cchTextMax = static_cast<int>(chars);
    std::wstring text(chars, L'\0');
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    SendMessageW(control, message, index, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote + sizeof item, text.data(), chars * sizeof(wchar_t), nullptr);
    text.resize(text.find(L'\0'));
    return text;
}

// A list view's rows, a line each, its columns tab-separated. Its messages
// take pointers, so they point into the game's memory.
std::wstring ListViewRows(HWND main, HWND list)
{
    constexpr std::size_t kChars = 128;
    const GameMemory memory(main, sizeof(LVITEMW) + kChars * sizeof(wchar_t));
    std::wstring rows;
    const auto rowCount = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    const auto columns = static_cast<int>(
        SendMessageW(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columns; ++column) {
            LVITEMW item{};
            item.iSubItem = column;
            const std::wstring text = RemoteItemText(memory, list, LVM_GETITEMTEXTW, row, item, kChars);
            rows += (column == 0 ? (row == 0 ? L"" : L"\n") : L"\t") + text;
        }
    }
    return rows;
}

// The counters, a line a row: name, run, since Neu, tab-separated.
std::wstring Counters(HWND main)
{
    return ListViewRows(main, Control(HistoryWindow(main), velmar::win32::kHistoryCountersId));
}

// A header control's items, a line each.
std::wstring HeaderItems(HWND main, HWND header)
{
    constexpr std::size_t kChars = 128;
    const GameMemory memory(main, sizeof(HDITEMW) + kChars * sizeof(wchar_t));
    std::wstring items;
    const auto count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        HDITEMW item{};
        item.mask = HDI_TEXT;
        items += (i == 0 ? L"" : L"\n") + RemoteItemText(memory, header, HDM_GETITEMW, i, item, kChars);
    }
    return items;
}

// The system's save dialog with this title, filled in with PATH and
// confirmed; gives the file name the game proposed.
std::wstring SaveAs(HWND button, const std::wstring& title, const std::wstring& path)
{
    ClickAt(ScreenPlace(button));
    HWND dialog = nullptr;
    if (!WaitFor(20, [&] { return Shown(dialog = FindWindowW(L"#32770", title.c_str())); })) {
        throw Failure(L"no dialog '" + title + L"'");
    }
    HWND name = nullptr;
    for (const int id : {0x480 /* edt1 */, 0x47c /* cmb13 */}) {
        name = name != nullptr ? name : GetDlgItem(dialog, id);
    }
    if (name == nullptr) {
        throw Failure(L"no file name in the dialog '" + title + L"'");
    }
    const std::wstring proposed = EditText(name);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageW(Control(dialog, IDOK), BM_CLICK, 0, 0);
    if (!WaitFor(20, [&] { return !Shown(dialog); })) {
        throw Failure(L"the dialog '" + title + L"' stayed open");
    }
    return proposed;
}

std::wstring ClipboardText()
{
    std::wstring text;
    // Fails while another program has the clipboard open, since one window at a time can hold it.
    if (OpenClipboard(nullptr) == FALSE) {
        throw Failure(L"the clipboard cannot be opened");
    }
    // The handle still belongs to the clipboard, so the text is copied out under the lock and the
    // handle is not freed. With no text on the clipboard the result is empty, not an error.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Every text of the game's windows that are shown, each as WHERE, a tab and
// the text, a line each: the windows' and their controls' texts, the lines of
// lists, list views and their headings, the tooltips of "Lösung" and "Stop",
// and what a screen reader hears of the board. Not a menu's items: wine
// lets no other process read a menu.
class TextsOfGame {
public:
    explicit TextsOfGame(HWND main) : main_(main) {}

    std::vector<std::pair<std::wstring, std::wstring>> Read()
    {
        EnumWindows(&TextsOfGame::TopLevel, reinterpret_cast<LPARAM>(this));
        for (const velmar::Control tool : {velmar::Control::cmdStart, velmar::Control::cmdStop}) {
            Add(L"tooltip", Tooltip(main_, ControlId(tool)));
        }
        const Board& board = BoardOf(main_);
        for (LONG child = 1; child <= velmar::kSquares + velmar::kQueens; ++child) {
            Add(L"board", board.Name(child));
        }
        return found_;
    }

private:
    static BOOL CALLBACK TopLevel(HWND window, LPARAM self)
    {
        auto& texts = *reinterpret_cast<TextsOfGame*>(self);
        if (Shown(window) && GameWindow(texts.main_, window)) {
            texts.Window(window);
            EnumChildWindows(window, &TextsOfGame::Child, self);
        }
        return TRUE;
    }

    static BOOL CALLBACK Child(HWND window, LPARAM self)
    {
        reinterpret_cast<TextsOfGame*>(self)->Window(window);
        return TRUE;
    }

    void Window(HWND window)
    {
        wchar_t name[64] = {};
        GetClassNameW(window, name, static_cast<int>(std::size(name)));
        const std::wstring windowClass = name;
        Add(windowClass, EditText(window));
        if (_wcsicmp(name, L"ListBox") == 0) {
            for (LRESULT i = 0; i < SendMessageW(window, LB_GETCOUNT, 0, 0); ++i) {
                Add(windowClass, ListLine(window, i));
            }
        } else if (windowClass == WC_LISTVIEWW) {
            Lines(windowClass, ListViewRows(main_, window));
        } else if (windowClass == WC_HEADERW) {
            Lines(windowClass, HeaderItems(main_, window));
        }
    }

    void Lines(const std::wstring& where, const std::wstring& lines)
    {
        std::size_t from = 0;
        for (std::size_t end; (end = lines.find(L'\n', from)) != std::wstring::npos; from = end + 1) {
            Add(where, lines.substr(from, end - from));
        }
        Add(where, lines.substr(from));
    }

    void Add(const std::wstring& where, const std::wstring& text)
    {
        if (!text.empty()) {
            found_.emplace_back(where, text);
        }
    }

    HWND main_;
    std::vector<std::pair<std::wstring, std::wstring>> found_;
};

// A letter outside the pseudo-language's marks "[[...]]", which may nest:
// a text that came from somewhere else than the catalogue.
bool HasUnmarkedLetter(std::wstring_view text)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == L"[[") {
            ++depth;
            ++i;
        } else if (text.substr(i, 2) == L"]]" && depth > 0) {
            --depth;
            ++i;
        } else if (depth == 0 && std::iswalpha(text[i]) != 0) {
            return true;
        }
    }
    return false;
}

// `arguments` is the least number a subcommand takes, not the exact one. `run` gets a main window
// that exists, as both callers look for it first, and reports trouble by throwing Failure.
struct Subcommand {
    const wchar_t* name;
    const wchar_t* usage;
    std::size_t arguments;
    std::function<void(HWND main, const Arguments&)> run;
};

const std::vector<Subcommand> kSubcommands = {
    {L"text", L"CONTROL: a control's window text, by its name (cmdStart) or ID", 1,
     [](HWND main, const Arguments& a) { Print(Text(Control(main, ControlIdOf(a[0])))); }},
    {L"state", L"CONTROL: 'enabled|disabled visible|hidden'", 1,
     [](HWND main, const Arguments& a) {
         HWND control = Control(main, ControlIdOf(a[0]));
         Print(std::wstring(IsWindowEnabled(control) ? L"enabled" : L"disabled") +
               (IsWindowVisible(control) ? L" visible" : L" hidden"));
     }},
    {L"enabled", L": the buttons shown and enabled, by name", 0,
     [](HWND main, const Arguments&) {
         std::wstring names;
         for (const NamedControl& named : kControls) {
             HWND control = Control(main, ControlId(named.control));
             if (std::wstring(named.name).starts_with(L"cmd") && IsWindowEnabled(control) && IsWindowVisible(control)) {
                 names += (names.empty() ? L"" : L" ") + std::wstring(named.name);
             }
         }
         Print(names);
     }},
    {L"checked", L": 1 when the check box is ticked, else 0", 0,
     [](HWND main, const Arguments&) {
         Print(std::to_wstring(SendMessageW(Control(main, ControlId(Control::chkColor)), BM_GETCHECK, 0, 0)));
     }},
    {L"status", L": the status text", 0,
     [](HWND main, const Arguments&) { Print(Text(Control(main, ControlId(Control::lblStatus)))); }},
    {L"markers", L": each marker's square as row,col, or - beside the board", 0,
     [](HWND main, const Arguments&) { Print(Markers(main)); }},
    {L"tempo", L": the tempo the tooltip of cmdStart names, by its German name, whatever the language", 0,
     [](HWND main, const Arguments&) {
         const std::wstring tip = Tooltip(main, ControlId(Control::cmdStart));
         for (const velmar::ui::TempoLevel& level : velmar::ui::kTempoLevels) {
             if (tip == Wide(velmar::ui::TempoTooltip(GameTexts(), level.tempo))) {
                 Print(Wide(level.name));
             }
         }
     }},
    {L"tooltip", L"CONTROL: the control's tooltip", 1,
     [](HWND main, const Arguments& a) { Print(Tooltip(main, ControlIdOf(a[0]))); }},
    {L"windows", L": the game's windows open besides the main window: Info, Hilfe, menu", 0,
     [](HWND main, const Arguments&) {
         std::wstring open;
         for (const auto& [name, window] :
              {std::pair{L"Info", InfoDialog()},
               std::pair{L"Hilfe", FindWindowW(nullptr, AsShown(velmar::ui::kHelpTitle).c_str())},
               std::pair{L"menu", ShownMenu()}}) {
             if (Shown(window) && GameWindow(main, window)) {
                 open += (open.empty() ? L"" : L" ") + std::wstring(name);
             }
         }
         Print(open);
     }},
    {L"squares", L": the squares' spoken names, one a line", 0,
     [](HWND main, const Arguments&) {
         const Board& board = BoardOf(main);
         for (int i = 0; i < velmar::kSquares; ++i) {
             Print(board.Name(FeldChild(i)));
         }
     }},
    {L"focused", L": the spoken name of the square with the keyboard's frame, or nothing", 0,
     [](HWND main, const Arguments&) {
         const Board& board = BoardOf(main);
         const LONG child = board.Focused();
         Print(child == 0 ? L"" : board.Name(child));
     }},
    {L"dame", L"INDEX: marker INDEX's spoken name", 1,
     [](HWND main, const Arguments& a) { Print(BoardOf(main).Name(DameChild(Number(a[0])))); }},
    {L"client-size", L": the main window's client area as WIDTHxHEIGHT", 0,
     [](HWND main, const Arguments&) {
         RECT client;
         GetClientRect(main, &client);
         Print(std::to_wstring(client.right) + L"x" + std::to_wstring(client.bottom));
     }},
    {L"set-text", L"CONTROL TEXT: sets a control's window text (WM_SETTEXT) and waits until it has been handled", 2,
     [](HWND main, const Arguments& a) {
         SendMessageW(Control(main, ControlIdOf(a[0])), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a[1].c_str()));
     }},
    {L"client-place", L"CONTROL: a control's client area in the main window's as LEFT TOP WIDTH HEIGHT", 1,
     [](HWND main, const Arguments& a) {
         HWND control = Control(main, ControlIdOf(a[0]));
         RECT client;
         GetClientRect(control, &client);
         MapWindowPoints(control, main, reinterpret_cast<POINT*>(&client), 2);
         Print(std::to_wstring(client.left) + L" " + std::to_wstring(client.top) + L" " +
               std::to_wstring(client.right - client.left) + L" " + std::to_wstring(client.bottom - client.top));
     }},
    {L"click", L"CONTROL: a left click on a control; Command1 is the info dialog's OK", 1,
     [](HWND main, const Arguments& a) {
         if (a[0] == L"Command1") {
             HWND dialog = InfoDialog();
             ClickAt(ScreenPlace(Control(dialog == nullptr ? main : dialog, IDOK)));
         } else {
             ClickAt(ScreenPlace(Control(main, ControlIdOf(a[0]))));
         }
     }},
    {L"dblclick", L"Label1: a double click on the info dialog's text", 1,
     [](HWND, const Arguments& a) {
         HWND dialog = InfoDialog();
         if (a[0] != L"Label1" || !Shown(dialog) || Text(Control(dialog, velmar::win32::kLabel1Id)).empty()) {
             throw Failure(L"no text in an open info dialog to double-click");
         }
         ClickAt(ScreenPlace(Control(dialog, velmar::win32::kLabel1Id)), 2);
     }},
    {L"click-square", L"ROW COL: a left click on the square", 2,
     [](HWND main, const Arguments& a) {
         const Board& board = BoardOf(main);
         ClickAt(board.Place(FeldChild(Number(a[0]) * velmar::kBoardSize + Number(a[1])), HWND_DESKTOP));
     }},
    {L"move-to-square", L"ROW COL: the mouse onto the square", 2,
     [](HWND main, const Arguments& a) {
         const RECT square =
             BoardOf(main).Place(FeldChild(Number(a[0]) * velmar::kBoardSize + Number(a[1])), HWND_DESKTOP);
         SendInputs({Mouse(MOUSEEVENTF_MOVE, {(square.left + square.right) / 2, (square.top + square.bottom) / 2})});
     }},
    {L"key", L"KEY...: keys one after another, such as Ctrl+Z, Shift+Tab, F1, E", 1,
     [](HWND main, const Arguments& a) { PressKeys(main, a); }},
    {L"focus", L"CONTROL: Tab until the control has the keyboard's focus", 1,
     [](HWND main, const Arguments& a) { Focus(main, ControlIdOf(a[0])); }},
    {L"open-menu", L": the context menu, with the right mouse button", 0,
     [](HWND main, const Arguments&) { OpenMenu(main); }},
    {L"menu", L"TEXT: the context menu's item, Tempo/TEXT in the submenu, chosen with the keys", 1,
     [](HWND main, const Arguments& a) { ChooseFromMenu(main, a[0]); }},
    {L"menu-keys", L"TEXT: the keys, one a line, that choose TEXT or Tempo/TEXT in a context menu just opened", 1,
     [](HWND, const Arguments& a) {
         for (const std::wstring& key : MenuKeys(a[0])) {
             Print(key);
         }
     }},
    {L"command", L"TEXT: posts the command of the context menu's item TEXT, as its key does", 1,
     [](HWND main, const Arguments& a) {
         PostMessageW(main, WM_COMMAND, velmar::win32::CommandId(CommandIndex(a[0])), 0);
     }},
    {L"close", L": the close box (WM_CLOSE, posted)", 0,
     [](HWND main, const Arguments&) { PostMessageW(main, WM_CLOSE, 0, 0); }},
    {L"wait-status", L"TEXT SECONDS: until the status text is TEXT", 2,
     [](HWND main, const Arguments& a) {
         Await(a[0], a[1], [&] { return Text(Control(main, ControlId(Control::lblStatus))); });
     }},
    {L"wait-markers", L"SQUARES SECONDS: until the markers stand so", 2,
     [](HWND main, const Arguments& a) { Await(a[0], a[1], [&] { return Markers(main); }); }},
    {L"wait-text", L"CONTROL TEXT SECONDS: until the control's text is TEXT", 3,
     [](HWND main, const Arguments& a) { Await(a[1], a[2], [&] { return Text(Control(main, ControlIdOf(a[0]))); }); }},
    {L"wait-popup", L"SECONDS: until a popup menu (class #32768) shows", 1,
     [](HWND, const Arguments& a) {
         if (!WaitFor(std::stod(a[0]), [] { return ShownMenu() != nullptr; })) {
             throw Failure(L"no popup menu");
         }
     }},
    {L"memory", L": the game's resident memory (working set) in bytes", 0,
     [](HWND main, const Arguments&) { Print(std::to_wstring(ResidentBytes(main))); }},
    {L"history-state", L": 'open' or 'closed', the Suchverlauf", 0,
     [](HWND main, const Arguments&) {
         HWND history = FindWindowW(velmar::win32::kHistoryClass, nullptr);
         Print(Shown(history) && GetWindow(history, GW_OWNER) == main ? L"open" : L"closed");
     }},
    {L"history-text", L"NAME: the text of the Suchverlauf's state, notice, why, tried, step or board", 1,
     [](HWND main, const Arguments& a) { Print(EditText(HistoryControl(main, a[0]))); }},
    {L"history-wait-text", L"NAME TEXT SECONDS: until the Suchverlauf's NAME shows TEXT", 3,
     [](HWND main, const Arguments& a) { Await(a[1], a[2], [&] { return EditText(HistoryControl(main, a[0])); }); }},
    {L"history-counters", L": the counters, a line each: name, run, since Neu, tab-separated", 0,
     [](HWND main, const Arguments&) { Print(Counters(main)); }},
    {L"history-code", L": the pseudocode's highlighted line", 0,
     [](HWND main, const Arguments&) {
         HWND code = Control(HistoryWindow(main), velmar::win32::kHistoryCodeId);
         const LRESULT line = SendMessageW(code, LB_GETCURSEL, 0, 0);
         Print(line == LB_ERR ? L"" : ListLine(code, line));
     }},
    {L"history-stack", L": the queens of the search, one a line", 0,
     [](HWND main, const Arguments&) {
         HWND stack = Control(HistoryWindow(main), velmar::win32::kHistoryStackId);
         const LRESULT lines = SendMessageW(stack, LB_GETCOUNT, 0, 0);
         for (LRESULT i = 0; i < lines; ++i) {
             Print(ListLine(stack, i));
         }
     }},
    {L"history-key", L"KEY...: keys one after another, with the Suchverlauf in front", 1,
     [](HWND main, const Arguments& a) { PressKeysInHistory(main, a); }},
    {L"history-places", L": each of the Suchverlauf's controls as NAME LEFT TOP RIGHT BOTTOM in its client area", 0,
     [](HWND main, const Arguments&) {
         HWND history = HistoryWindow(main);
         for (const NamedHistoryControl& named : kHistoryControls) {
             RECT place = ScreenPlace(Control(history, named.id));
             MapWindowPoints(HWND_DESKTOP, history, reinterpret_cast<POINT*>(&place), 2);
             Print(std::wstring(named.name) + L" " + std::to_wstring(place.left) + L" " + std::to_wstring(place.top) +
                   L" " + std::to_wstring(place.right) + L" " + std::to_wstring(place.bottom));
         }
     }},
    {L"history-menu", L"TEXT: as menu, with the right mouse button in the Suchverlauf", 1,
     [](HWND main, const Arguments& a) { ChooseFromMenu(main, a[0], HistoryInFront(main)); }},
    {L"history-room", L": the lines of the Suchverlauf's lists against their room, see HistoryRoom", 0,
     [](HWND main, const Arguments&) { Print(HistoryRoom(main)); }},
    {L"history-focus", L": the name of the Suchverlauf's control that has the keyboard, or 'outside'", 0,
     [](HWND main, const Arguments&) { Print(HistoryFocus(main)); }},
    {L"history-click", L"NAME: a left click on the Suchverlauf's control NAME, stepBack, runEnd, copy...", 1,
     [](HWND main, const Arguments& a) { ClickAt(ScreenPlace(HistoryControl(main, a[0]))); }},
    {L"history-set-step", L"N: writes N into the Suchverlauf's step field", 1,
     [](HWND main, const Arguments& a) {
         SendMessageW(HistoryControl(main, L"step"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a[0].c_str()));
     }},
    {L"history-save-log", L"PATH: Protokoll speichern into PATH, through the save dialog", 1,
     [](HWND main, const Arguments& a) { SaveAs(HistoryControl(main, L"saveLog"), AsShown(velmar::ui::kHistoryWords.saveLog), a[0]); }},
    {L"history-save-picture",
     L"PATH: the picture of both windows into PATH, through the save dialog; prints the name proposed", 1,
     [](HWND main, const Arguments& a) {
         std::wstring title = AsShown(velmar::ui::kHistoryWords.savePictureOfBoth);
         std::erase(title, L'&');
         Print(SaveAs(HistoryControl(main, L"savePicture"), title, a[0]));
     }},
    {L"history-slider", L": the slider over the run as LOWEST HIGHEST PLACE, or 'hidden'", 0,
     [](HWND main, const Arguments&) {
         HWND slider = HistoryControl(main, L"slider");
         Print(!Shown(slider) ? L"hidden"
                              : std::to_wstring(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0)) + L" " +
                                    std::to_wstring(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0)) + L" " +
                                    std::to_wstring(SendMessageW(slider, TBM_GETPOS, 0, 0)));
     }},
    {L"history-checked", L"NAME: 'checked' or 'unchecked', the Suchverlauf's check box", 1,
     [](HWND main, const Arguments& a) {
         Print(SendMessageW(HistoryControl(main, a[0]), BM_GETCHECK, 0, 0) == BST_CHECKED ? L"checked" : L"unchecked");
     }},
    {L"history-close-box", L": the Suchverlauf's close box (WM_CLOSE, posted)", 0,
     [](HWND main, const Arguments&) { PostMessageW(HistoryWindow(main), WM_CLOSE, 0, 0); }},
    {L"history-place", L": the Suchverlauf's and the main window's frames on the screen, LEFT TOP RIGHT BOTTOM each", 0,
     [](HWND main, const Arguments&) {
         for (HWND window : {HistoryWindow(main), main}) {
             const RECT place = ScreenPlace(window);
             Print(std::to_wstring(place.left) + L" " + std::to_wstring(place.top) + L" " +
                   std::to_wstring(place.right) + L" " + std::to_wstring(place.bottom));
         }
     }},
    {L"lesson-text", L"NAME: the text of the textbook pane's title, state, notice, position, why, step, size, tree or board", 1,
     [](HWND main, const Arguments& a) { Print(EditText(LessonControl(main, a[0]))); }},
    {L"lesson-wait-text", L"NAME TEXT SECONDS: until the textbook pane's NAME shows TEXT", 3,
     [](HWND main, const Arguments& a) { Await(a[1], a[2], [&] { return EditText(LessonControl(main, a[0])); }); }},
    {L"lesson-shown", L": 'shown' or 'hidden', the textbook pane", 0,
     [](HWND main, const Arguments&) {
         HWND pane = FindWindowExW(HistoryWindow(main), nullptr, velmar::win32::kLessonClass, nullptr);
         Print(Shown(pane) ? L"shown" : L"hidden");
     }},
    {L"lesson-code", L": the pseudocode's lit line, its leading blanks kept", 0,
     [](HWND main, const Arguments&) { Print(LitLine(LessonControl(main, L"code"))); }},
    {L"lesson-lines", L"NAME: the lines of the textbook pane's list NAME (code, stack), one a line", 1,
     [](HWND main, const Arguments& a) {
         if (const std::wstring lines = ListLines(LessonControl(main, a[0])); !lines.empty()) {
             Print(lines);
         }
     }},
    {L"lesson-rows", L"NAME: the rows of the table NAME (counters, comparison), columns tab-separated", 1,
     [](HWND main, const Arguments& a) { Print(ListViewRows(main, LessonControl(main, a[0]))); }},
    {L"lesson-enabled", L"NAME: 'enabled' or 'disabled', a control of the textbook pane", 1,
     [](HWND main, const Arguments& a) {
         Print(IsWindowEnabled(LessonControl(main, a[0])) != FALSE ? L"enabled" : L"disabled");
     }},
    {L"lesson-click", L"NAME: a left click on the textbook pane's control NAME", 1,
     [](HWND main, const Arguments& a) {
         HistoryInFront(main);
         ClickAt(ScreenPlace(LessonControl(main, a[0])));
     }},
    {L"press", L"CAPTION: a left click on the textbook pane's button by its German caption without '&'", 1,
     [](HWND main, const Arguments& a) {
         HWND button = LessonButton(main, a[0]);
         HistoryInFront(main);
         ClickAt(ScreenPlace(button));
     }},
    {L"choose", L"WHAT VALUE: search (its German name), n or all (true, false), chosen as a player does", 2,
     [](HWND main, const Arguments& a) { ChooseLesson(main, a[0], a[1]); }},
    {L"tree-key", L"KEY...: Tab to the tree, then the keys in the tree", 1,
     [](HWND main, const Arguments& a) {
         FocusTree(main);
         for (const std::wstring& key : a) {
             PressKey(key);
         }
     }},
    {L"tree-client", L": the tree's client area as WIDTH HEIGHT", 0,
     [](HWND main, const Arguments&) {
         RECT client;
         GetClientRect(LessonControl(main, L"tree"), &client);
         Print(std::to_wstring(client.right) + L" " + std::to_wstring(client.bottom));
     }},
    {L"tree-click", L"X Y: a left click there in the tree", 2,
     [](HWND main, const Arguments& a) { ClickTree(main, Number(a[0]), Number(a[1])); }},
    {L"lesson-focus", L": the name of the textbook pane's control that has the keyboard, or its ID, or 'outside'", 0,
     [](HWND main, const Arguments&) {
         HWND focused = FocusedControl(main);
         for (const NamedHistoryControl& named : kLessonControls) {
             if (focused == GetDlgItem(LessonPane(main), named.id)) {
                 Print(named.name);
                 return;
             }
         }
         Print(focused != nullptr && IsChild(HistoryWindow(main), focused) != FALSE
                   ? std::to_wstring(GetDlgCtrlID(focused))
                   : L"outside");
     }},
    {L"lesson-places", L": each of the textbook pane's controls as NAME LEFT TOP RIGHT BOTTOM in the Suchverlauf", 0,
     [](HWND main, const Arguments&) { Print(LessonPlaces(main)); }},
    {L"lesson-room", L": the textbook pane's lists and tables against their room, see LessonRoom", 0,
     [](HWND main, const Arguments&) { Print(LessonRoom(main)); }},
    {L"lesson-save", L"BUTTON TITLE PATH: the pane's BUTTON (saveLog, saveGif, saveTree), its dialog TITLE (German, '&' kept), PATH; prints the name proposed", 3,
     [](HWND main, const Arguments& a) {
         HistoryInFront(main);
         std::wstring title = AsShown(Utf8(a[1]));
         std::erase(title, L'&');
         Print(SaveAs(LessonControl(main, a[0]), title, a[2]));
     }},
    {L"gif-read", L"PATH X Y: WIC reads the GIF: 'frames N', then the colour r,g,b at (X, Y) in its first and last frame", 3,
     [](HWND, const Arguments& a) { Print(ReadGif(a[0], Number(a[1]), Number(a[2]))); }},
    {L"gif-plan", L"SEARCH N GOAL: how many pictures the game plans for the GIF of that run", 3,
     [](HWND, const Arguments& a) { Print(PlannedPictures(a[0], a[1], a[2])); }},
    {L"clipboard", L": the text on the clipboard", 0, [](HWND, const Arguments&) { Print(ClipboardText()); }},
    {L"foreground", L": the title of the window that has the activation", 0,
     [](HWND, const Arguments&) { Print(Text(GetForegroundWindow())); }},
    {L"translate", L"TEXT...: each German TEXT as the game shows it in VELMAR_LANGUAGE, its numbers in it", 1,
     [](HWND, const Arguments& a) {
         for (const std::wstring& text : a) {
             Print(Wide(GameTexts().Written(Utf8(text))));
         }
     }},
    {L"texts", L": every text of the game's windows shown, as WHERE, a tab, the text", 0,
     [](HWND main, const Arguments&) {
         for (const auto& [where, text] : TextsOfGame(main).Read()) {
             Print(where + L"\t" + text);
         }
     }},
    {L"unmarked", L": as texts, those with a letter outside the pseudo-language's [[...]]", 0,
     [](HWND main, const Arguments&) {
         for (const auto& [where, text] : TextsOfGame(main).Read()) {
             if (HasUnmarkedLetter(text)) {
                 Print(where + L"\t" + text);
             }
         }
     }},
    {L"info-open", L": Info (BM_CLICK, posted), waits for the dialog, prints its Label1", 0,
     [](HWND main, const Arguments&) {
         PostMessageW(Control(main, ControlId(Control::cmdInfo)), BM_CLICK, 0, 0);
         if (!WaitFor(20, InfoOpen)) {
             throw Failure(L"the info dialog did not open");
         }
         Print(Text(Control(InfoDialog(), velmar::win32::kLabel1Id)));
     }},
    {L"info-state", L": 'open' or 'closed'", 0,
     [](HWND, const Arguments&) { Print(InfoOpen() ? L"open" : L"closed"); }},
    {L"help-state", L": 'open' or 'closed'", 0,
     [](HWND, const Arguments&) { Print(Shown(FindWindowW(kHelpClass, nullptr)) ? L"open" : L"closed"); }},
    {L"menu-places", L": each open popup menu's place on the screen as LEFT TOP WIDTH HEIGHT, topmost first", 0,
     [](HWND, const Arguments&) {
         for (HWND menu = FindWindowW(kMenuClass, nullptr); menu != nullptr;
              menu = FindWindowExW(nullptr, menu, kMenuClass, nullptr)) {
             RECT place;
             if (Shown(menu) && GetWindowRect(menu, &place) != FALSE) {
                 Print(std::to_wstring(place.left) + L" " + std::to_wstring(place.top) + L" " +
                       std::to_wstring(place.right - place.left) + L" " + std::to_wstring(place.bottom - place.top));
             }
         }
     }},
    {L"info-cycle", L"N: opens and closes the info dialog N times", 1,
     [](HWND main, const Arguments& a) {
         for (int i = 0; i < Number(a[0]); ++i) {
             PostMessageW(Control(main, ControlId(Control::cmdInfo)), BM_CLICK, 0, 0);
             if (!WaitFor(20, InfoOpen)) {
                 throw Failure(L"the info dialog did not open");
             }
             PostMessageW(Control(InfoDialog(), IDOK), BM_CLICK, 0, 0);
             if (!WaitFor(20, [] { return !InfoOpen(); })) {
                 throw Failure(L"OK did not close the info dialog");
             }
         }
     }},
};

const Subcommand* Find(const std::wstring& name, std::size_t arguments)
{
    for (const Subcommand& subcommand : kSubcommands) {
        // At least as many arguments, so that "key" can take a whole list. Too few count as no
        // match, and the caller reports the subcommand as unknown. The pointer goes into a table
        // that lives as long as the program.
        if (name == subcommand.name && arguments >= subcommand.arguments) {
            return &subcommand;
        }
    }
    return nullptr;
}

int Usage()
{
    Print(L"velmar_probe serve: the subcommands a line from stdin, and start PROGRAM [ARGS...], ended, quit");
    for (const Subcommand& subcommand : kSubcommands) {
        Print(std::wstring(L"velmar_probe ") + subcommand.name + L" " + subcommand.usage);
    }
    // The exit status for a wrong call; wmain returns 1 for a subcommand that failed and 0 for
    // success.
    return 2;
}

// The game that "serve" started, for as long as the probe runs.
class Game {
public:
    ~Game()
    {
        // Runs when Serve returns, on "quit" as well as at the end of stdin, so no game outlives
        // its probe. A process that has already ended still has two handles to close.
        if (process_.hProcess != nullptr) {
            TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }

    // Starts the program and waits until its main window shows and takes input.
    void Start(const Arguments& arguments)
    {
        const auto language = std::ranges::find(arguments, L"--sprache");
        if (language != arguments.end() && language + 1 != arguments.end()) {
            if (const auto chosen = velmar::ui::LanguageOfCode(Utf8(*(language + 1)))) {
                GameTexts().SetLanguage(*chosen);
            }
        }
        std::wstring line;
        for (const std::wstring& argument : arguments) {
            line += (line.empty() ? L"\"" + argument + L"\"" : L" " + argument);
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (process_.hProcess != nullptr ||
            !CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
            throw Failure(L"cannot start " + line);
        }
        // The tooltips come last, after the window's first picture; their
        // window coming up would close a menu opened before.
        if (!WaitFor(60, [this] { return TooltipsOf(MainWindow()) != nullptr || Ended() >= 0; }) || Ended() >= 0) {
            throw Failure(L"the window 'Velmar - Problem' did not appear");
        }
        WaitForInputIdle(process_.hProcess, 10000);
    }

    // The exit status, or -1 while the game runs.
    long long Ended() const
    {
        DWORD status = 0;
        // A wait of 0 ms merely asks whether the process has ended. A game that was not started
        // counts as running here.
        if (process_.hProcess == nullptr || WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
            return -1;
        }
        GetExitCodeProcess(process_.hProcess, &status);
        // The status is an unsigned 32-bit number and the return type is wider, so no exit status,
        // not even 0xFFFFFFFF, can be taken for the -1 above.
        return status;
    }

private:
    // Zeroed at first; a null hProcess is how the other members tell that no game was started.
    PROCESS_INFORMATION process_{};
};

Arguments Fields(const std::wstring& line)
{
    Arguments fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find(L'\t', from)) != std::wstring::npos; from = tab + 1) {
        fields.push_back(line.substr(from, tab - from));
    }
    // The rest after the last tab is added even when it is empty, so there is at least one field
    // and fields[0] exists for an empty line too. "key", Tab and F1 joined by tabs give three
    // fields.
    fields.push_back(line.substr(from));
    return fields;
}

int Serve()
{
    Game game;
    std::string line;
    while (std::getline(std::cin, line)) {
        // Lines that end in CR LF would otherwise carry the CR into the last argument, and
        // comparisons with it would fail.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const Arguments fields = Fields(Wide(line));
        const Arguments arguments(fields.begin() + 1, fields.end());
        try {
            // Leaves the loop without an "= ok" line; the end of the output is the answer.
            if (fields[0] == L"quit") {
                break;
            }
            if (fields[0] == L"start") {
                game.Start(arguments);
            } else if (fields[0] == L"ended") {
                Print(game.Ended() < 0 ? L"running" : std::to_wstring(game.Ended()));
            } else if (const Subcommand* subcommand = Find(fields[0], arguments.size())) {
                // Looked up for each line and without a wait, since "start" returns after the
                // window is there. A missing window is thus reported at once.
                HWND main = MainWindow();
                if (main == nullptr) {
                    throw Failure(L"no window 'Velmar - Problem'");
                }
                subcommand->run(main, arguments);
            } else {
                throw Failure(L"no subcommand " + Wide(line));
            }
            Print(L"= ok");
        } catch (const Failure& failure) {
            // The loop goes on after a failure, so one failed step does not cost the running game.
            Print(L"= error: " + failure.what);
        }
        // Output to a pipe is buffered; without the flush the runner would wait for an answer that
        // is still in here while this loop waits for its next line.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // Has to come before the first window or screen measure is read, so that places and mouse
    // positions are real pixels and fit one another.
    SetProcessDPIAware();
    // Needed before BoardOf asks for the board's accessible object, which is a COM object.
    CoInitialize(nullptr);
    if (argc < 2) {
        return Usage();
    }
    if (argv[1] == std::wstring(L"serve")) {
        return Serve();
    }
    const Arguments arguments(argv + 2, argv + argc);
    // Checked before the wait below, so a mistyped subcommand gets the usage text at once and not
    // after 30 seconds without a game.
    const Subcommand* subcommand = Find(argv[1], arguments.size());
    if (subcommand == nullptr) {
        return Usage();
    }
    try {
        HWND main = nullptr;
        // A single call may come while the game is still starting, hence the wait. The window
        // found by the last look is kept in `main` for the subcommand.
        if (!WaitFor(30, [&] { return (main = MainWindow()) != nullptr; })) {
            throw Failure(L"no window 'Velmar - Problem' of class VelmarMain");
        }
        subcommand->run(main, arguments);
    } catch (const Failure& failure) {
        std::fflush(stdout);
        Print(L"probe: " + failure.what);
        return 1;
    }
    return 0;
}
