// The end-to-end tests' hands and eyes inside wine: finds Velmar's main
// window, reads what X cannot (window texts, states, and through the board's
// accessible object what a screen reader hears and where the markers
// stand), sends it messages and waits for conditions. Run in the game's
// wine prefix; prints UTF-8. See kSubcommands for what it offers.
#include <windows.h>

#include <oleacc.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "layout.h"

namespace {

using velmar::layout::DameLeft;
using velmar::layout::DameTop;
using Arguments = std::vector<std::wstring>;

constexpr int kStatusId = 100 + static_cast<int>(velmar::Control::lblStatus);
constexpr int kCheckBoxId = 100 + static_cast<int>(velmar::Control::chkColor);
constexpr int kBrettId = 400;
constexpr int kFirstMenuId = 2000;
constexpr int kLabel1Id = 1002;
constexpr int kSingleStepIndex = 6;  // "Einzelschritt" in the command table
constexpr auto kPoll = std::chrono::milliseconds(10);
const wchar_t* const kInfoCaption = L"Info über Velmar - Problem";
const wchar_t* const kHelpClass = L"VelmarHilfe";

void Print(const std::wstring& text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

[[noreturn]] void Fail(const std::wstring& text)
{
    std::fflush(stdout);
    Print(L"probe: " + text);
    std::exit(1);
}

// Polls until `holds` is true; false after `seconds`.
bool WaitFor(double seconds, const std::function<bool()>& holds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

HWND MainWindow()
{
    HWND main = nullptr;
    if (!WaitFor(30, [&] { return (main = FindWindowW(L"VelmarMain", L"Velmar - Problem")) != nullptr; })) {
        Fail(L"no window 'Velmar - Problem' of class VelmarMain");
    }
    return main;
}

HWND Control(HWND parent, int id)
{
    HWND control = GetDlgItem(parent, id);
    if (control == nullptr) {
        Fail(L"no control " + std::to_wstring(id));
    }
    return control;
}

std::wstring Text(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

int Number(const std::wstring& text)
{
    return std::stoi(text);
}

// The pixel a twips position lands on at the window's resolution.
int Pixels(int twips, int dpi)
{
    return (twips * dpi + 720) / 1440;
}

// The board's accessible object, as a screen reader gets it.
class Board {
public:
    explicit Board(HWND main) : window_(Control(main, kBrettId))
    {
        if (AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&object_)) != S_OK) {
            Fail(L"the board has no accessible object");
        }
    }
    ~Board() { object_->Release(); }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    HWND window() const { return window_; }

    // Child 1 to 64: the squares; 65 to 72: the markers.
    std::wstring Name(LONG child) const
    {
        BSTR name = nullptr;
        object_->get_accName(Child(child), &name);
        std::wstring text = name == nullptr ? L"" : name;
        SysFreeString(name);
        return text;
    }

    // The child with the keyboard's focus, 0 for none or the board itself.
    LONG Focused() const
    {
        VARIANT focused{};
        object_->get_accFocus(&focused);
        return focused.vt == VT_I4 ? focused.lVal : 0;
    }

    // A child's place in `window`'s client area.
    RECT Place(LONG child, HWND window) const
    {
        long left = 0;
        long top = 0;
        long width = 0;
        long height = 0;
        if (object_->accLocation(&left, &top, &width, &height, Child(child)) != S_OK) {
            Fail(L"no place for the board's child " + std::to_wstring(child));
        }
        RECT place{left, top, left + width, top + height};
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
        return place;
    }

private:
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

LONG FeldChild(int iField)
{
    return 1 + iField;
}

LONG DameChild(int iDame)
{
    return 1 + velmar::kSquares + iDame;
}

// Marker i's square as "row,col", or "-" beside the board: where its disc
// is in the client area, against where the layout puts a marker's disc on
// each square at this resolution (a pixel's rounding either way).
std::wstring DameSquare(HWND main, const Board& board, int iDame)
{
    HDC screen = GetDC(main);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(main, screen);
    const RECT disc = board.Place(DameChild(iDame), main);
    const int inset = (Pixels(velmar::layout::kDameWidth, dpi) - Pixels(velmar::layout::kDameHeight, dpi)) / 2;
    for (int zeile = 0; zeile < velmar::kBoardSize; ++zeile) {
        for (int spalte = 0; spalte < velmar::kBoardSize; ++spalte) {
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
    const Board board(main);
    std::wstring squares;
    for (int i = 0; i < velmar::kQueens; ++i) {
        squares += (i == 0 ? L"" : L" ") + DameSquare(main, board, i);
    }
    return squares;
}

bool Attacks(const std::wstring& square, int zeile, int spalte)
{
    if (square == L"-") {
        return false;
    }
    const int r = Number(square);
    const int c = Number(square.substr(square.find(L',') + 1));
    return r == zeile || c == spalte || r - c == zeile - spalte || r + c == zeile + spalte;
}

bool AttackedByAMarker(HWND main, int zeile, int spalte)
{
    const Board board(main);
    for (int i = 0; i < velmar::kQueens; ++i) {
        if (Attacks(DameSquare(main, board, i), zeile, spalte)) {
            return true;
        }
    }
    return false;
}

void Click(HWND button)
{
    PostMessageW(button, BM_CLICK, 0, 0);
}

void PostMenuCommand(HWND main, int index)
{
    PostMessageW(main, WM_COMMAND, kFirstMenuId + index, 0);
}

HWND InfoDialog()
{
    return FindWindowW(nullptr, kInfoCaption);
}

bool InfoOpen()
{
    return IsWindowVisible(InfoDialog()) != FALSE;
}

DWORD GameProcess(HWND main)
{
    DWORD id = 0;
    GetWindowThreadProcessId(main, &id);
    return id;
}

SIZE_T ResidentBytes(HWND main)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, GameProcess(main));
    if (process == nullptr) {
        Fail(L"cannot open the game's process");
    }
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(process, &counters, sizeof counters);
    CloseHandle(process);
    return counters.WorkingSetSize;
}

// Info opens the dialog; returns its Label1 text.
std::wstring OpenInfo(HWND main)
{
    Click(Control(main, 100 + static_cast<int>(velmar::Control::cmdInfo)));
    if (!WaitFor(20, InfoOpen)) {
        Fail(L"the info dialog did not open");
    }
    return Text(Control(InfoDialog(), kLabel1Id));
}

void CloseInfo()
{
    HWND dialog = InfoDialog();
    if (dialog == nullptr) {
        Fail(L"no info dialog to close");
    }
    Click(Control(dialog, IDOK));
    if (!WaitFor(20, [] { return !InfoOpen(); })) {
        Fail(L"OK did not close the info dialog");
    }
}

void Await(const std::wstring& what, double seconds, const std::function<std::wstring()>& current)
{
    if (!WaitFor(seconds, [&] { return current() == what; })) {
        Fail(L"waited " + std::to_wstring(seconds) + L" s for '" + what + L"', still '" + current() + L"'");
    }
}

void SendKey(WORD key, bool ctrl)
{
    std::vector<INPUT> inputs;
    const auto add = [&](WORD vk, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (ctrl) {
        add(VK_CONTROL, 0);
    }
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (ctrl) {
        add(VK_CONTROL, KEYEVENTF_KEYUP);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

struct Subcommand {
    const wchar_t* name;
    const wchar_t* usage;
    std::size_t arguments;
    std::function<void(HWND main, const Arguments&)> run;
};

const std::vector<Subcommand> kSubcommands = {
    {L"text", L"ID: a control's window text", 1,
     [](HWND main, const Arguments& a) { Print(Text(Control(main, Number(a[0])))); }},
    {L"state", L"ID: 'enabled|disabled visible|hidden'", 1,
     [](HWND main, const Arguments& a) {
         HWND control = Control(main, Number(a[0]));
         Print(std::wstring(IsWindowEnabled(control) ? L"enabled" : L"disabled") +
               (IsWindowVisible(control) ? L" visible" : L" hidden"));
     }},
    {L"checked", L": 1 when the check box is ticked, else 0", 0,
     [](HWND main, const Arguments&) {
         Print(std::to_wstring(SendMessageW(Control(main, kCheckBoxId), BM_GETCHECK, 0, 0)));
     }},
    {L"status", L": the status text", 0, [](HWND main, const Arguments&) { Print(Text(Control(main, kStatusId))); }},
    {L"markers", L": each marker's square as row,col, or - beside the board", 0,
     [](HWND main, const Arguments&) { Print(Markers(main)); }},
    {L"squares", L": the squares' spoken names, one a line", 0,
     [](HWND main, const Arguments&) {
         const Board board(main);
         for (int i = 0; i < velmar::kSquares; ++i) {
             Print(board.Name(FeldChild(i)));
         }
     }},
    {L"focused", L": the spoken name of the square with the keyboard's frame, or nothing", 0,
     [](HWND main, const Arguments&) {
         const Board board(main);
         const LONG child = board.Focused();
         Print(child == 0 ? L"" : board.Name(child));
     }},
    {L"dame", L"INDEX: marker INDEX's spoken name", 1,
     [](HWND main, const Arguments& a) { Print(Board(main).Name(DameChild(Number(a[0])))); }},
    {L"client-size", L": the main window's client area as WIDTHxHEIGHT", 0,
     [](HWND main, const Arguments&) {
         RECT client;
         GetClientRect(main, &client);
         Print(std::to_wstring(client.right) + L"x" + std::to_wstring(client.bottom));
     }},
    {L"set-text", L"ID TEXT: sets a control's window text (WM_SETTEXT) and waits until it has been handled", 2,
     [](HWND main, const Arguments& a) {
         SendMessageW(Control(main, Number(a[0])), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a[1].c_str()));
     }},
    {L"client-place", L"ID: a control's client area in the main window's as LEFT TOP WIDTH HEIGHT", 1,
     [](HWND main, const Arguments& a) {
         HWND control = Control(main, Number(a[0]));
         RECT client;
         GetClientRect(control, &client);
         MapWindowPoints(control, main, reinterpret_cast<POINT*>(&client), 2);
         Print(std::to_wstring(client.left) + L" " + std::to_wstring(client.top) + L" " +
               std::to_wstring(client.right - client.left) + L" " + std::to_wstring(client.bottom - client.top));
     }},
    {L"click", L"ID: clicks a button (BM_CLICK, posted)", 1,
     [](HWND main, const Arguments& a) { Click(Control(main, Number(a[0]))); }},
    {L"click-square", L"ROW COL: a left click on the square", 2,
     [](HWND main, const Arguments& a) {
         const Board board(main);
         const RECT square = board.Place(FeldChild(Number(a[0]) * velmar::kBoardSize + Number(a[1])), board.window());
         const LPARAM centre = MAKELPARAM((square.left + square.right) / 2, (square.top + square.bottom) / 2);
         PostMessageW(board.window(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
         PostMessageW(board.window(), WM_LBUTTONUP, 0, centre);
     }},
    {L"command", L"INDEX: posts the context menu's command INDEX", 1,
     [](HWND main, const Arguments& a) { PostMenuCommand(main, Number(a[0])); }},
    {L"step-until-free", L"ROW COL MAX: Einzelschritt, each to its end, until no marker attacks the square", 3,
     [](HWND main, const Arguments& a) {
         const int zeile = Number(a[0]);
         const int spalte = Number(a[1]);
         for (int steps = 1; steps <= Number(a[2]); ++steps) {
             SendMessageW(main, WM_COMMAND, kFirstMenuId + kSingleStepIndex, 0);  // returns after the step
             if (!AttackedByAMarker(main, zeile, spalte)) {
                 Print(std::to_wstring(steps));
                 return;
             }
         }
         Fail(L"the square stayed attacked: " + Markers(main));
     }},
    {L"key", L"VK [ctrl]: a key press through the system's input (SendInput)", 1,
     [](HWND main, const Arguments& a) {
         SetForegroundWindow(main);
         SendKey(static_cast<WORD>(std::stoi(a[0], nullptr, 0)), a.size() > 1 && a[1] == L"ctrl");
     }},
    {L"close", L": the close box (WM_CLOSE, posted)", 0,
     [](HWND main, const Arguments&) { PostMessageW(main, WM_CLOSE, 0, 0); }},
    {L"wait-status", L"TEXT SECONDS: until the status text is TEXT", 2,
     [](HWND main, const Arguments& a) {
         Await(a[0], std::stod(a[1]), [&] { return Text(Control(main, kStatusId)); });
     }},
    {L"wait-markers", L"SQUARES SECONDS: until the markers stand so", 2,
     [](HWND main, const Arguments& a) { Await(a[0], std::stod(a[1]), [&] { return Markers(main); }); }},
    {L"wait-text", L"ID TEXT SECONDS: until the control's text is TEXT", 3,
     [](HWND main, const Arguments& a) {
         Await(a[1], std::stod(a[2]), [&] { return Text(Control(main, Number(a[0]))); });
     }},
    {L"wait-popup", L"SECONDS: until a popup menu (class #32768) shows", 1,
     [](HWND, const Arguments& a) {
         if (!WaitFor(std::stod(a[0]), [] {
                 HWND menu = FindWindowW(L"#32768", nullptr);
                 return menu != nullptr && IsWindowVisible(menu);
             })) {
             Fail(L"no popup menu");
         }
     }},
    {L"memory", L": the game's resident memory (working set) in bytes", 0,
     [](HWND main, const Arguments&) { Print(std::to_wstring(ResidentBytes(main))); }},
    {L"info-open", L": Info, waits for the dialog, prints its Label1", 0,
     [](HWND main, const Arguments&) { Print(OpenInfo(main)); }},
    {L"info-close", L": OK in the info dialog, waits until it is gone", 0, [](HWND, const Arguments&) { CloseInfo(); }},
    {L"info-cycle", L"N: opens and closes the info dialog N times", 1,
     [](HWND main, const Arguments& a) {
         for (int i = 0; i < Number(a[0]); ++i) {
             OpenInfo(main);
             CloseInfo();
         }
     }},
    {L"info-state", L": 'open' or 'closed'", 0,
     [](HWND, const Arguments&) { Print(InfoOpen() ? L"open" : L"closed"); }},
    {L"help-state", L": 'open' or 'closed'", 0,
     [](HWND, const Arguments&) {
         Print(IsWindowVisible(FindWindowW(kHelpClass, nullptr)) != FALSE ? L"open" : L"closed");
     }},
    {L"menu-places", L": each open popup menu's place on the screen as LEFT TOP WIDTH HEIGHT, topmost first", 0,
     [](HWND, const Arguments&) {
         for (HWND menu = FindWindowW(L"#32768", nullptr); menu != nullptr;
              menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
             RECT place;
             if (IsWindowVisible(menu) != FALSE && GetWindowRect(menu, &place) != FALSE) {
                 Print(std::to_wstring(place.left) + L" " + std::to_wstring(place.top) + L" " +
                       std::to_wstring(place.right - place.left) + L" " + std::to_wstring(place.bottom - place.top));
             }
         }
     }},
};

int Usage()
{
    for (const Subcommand& subcommand : kSubcommands) {
        Print(std::wstring(L"velmar_probe ") + subcommand.name + L" " + subcommand.usage);
    }
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    SetProcessDPIAware();
    CoInitialize(nullptr);
    if (argc < 2) {
        return Usage();
    }
    const Arguments arguments(argv + 2, argv + argc);
    for (const Subcommand& subcommand : kSubcommands) {
        if (argv[1] == std::wstring(subcommand.name) && arguments.size() >= subcommand.arguments) {
            subcommand.run(MainWindow(), arguments);
            return 0;
        }
    }
    return Usage();
}
