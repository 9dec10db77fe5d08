#include "extras_menu.h"

#include "win32.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "control_ids.h"
#include "text.h"
#include "win32_board_view.h"

namespace velmar::win32 {
namespace {

constexpr auto kCommandCount = static_cast<int>(ui::kCommands.size());

WORD VirtualKey(ui::Key key)
{
    switch (key) {
    case ui::Key::E:
        return 'E';
    case ui::Key::N:
        return 'N';
    case ui::Key::Q:
        return 'Q';
    case ui::Key::T:
        return 'T';
    case ui::Key::V:
        return 'V';
    case ui::Key::Z:
        return 'Z';
    case ui::Key::Plus:
        return VK_OEM_PLUS;
    case ui::Key::Minus:
        return VK_OEM_MINUS;
    case ui::Key::Period:
        return VK_OEM_PERIOD;
    case ui::Key::Comma:
        return VK_OEM_COMMA;
    case ui::Key::PageDown:
        return VK_NEXT;
    case ui::Key::PageUp:
        return VK_PRIOR;
    case ui::Key::Escape:
        return VK_ESCAPE;
    case ui::Key::F1:
        break;
    }
    return VK_F1;
}

// Plus and minus count on the keypad too, and as the characters they type,
// wherever the keyboard's layout puts them.
HACCEL BuildKeys()
{
    std::vector<ACCEL> keys;
    for (std::size_t i = 0; i < ui::kCommands.size(); ++i) {
        const ui::Command& command = ui::kCommands[i];
        if (!command.shortcut) {
            continue;
        }
        // The command at index 3 gets ID 2003, the same as its menu item, so both arrive as one
        // command.
        const auto id = static_cast<WORD>(CommandId(i));
        const BYTE modifiers =
            FVIRTKEY | (command.shortcut->ctrl ? FCONTROL : 0) | (command.shortcut->shift ? FSHIFT : 0);
        keys.push_back({modifiers, VirtualKey(command.shortcut->key), id});
        if (command.shortcut->key == ui::Key::Plus) {
            keys.push_back({FVIRTKEY, VK_ADD, id});
            // Without FVIRTKEY the entry is compared with the typed character, not with a key
            // code. These extra entries ask for neither Ctrl nor Shift, whatever the command's
            // shortcut has.
            keys.push_back({0, '+', id});
        } else if (command.shortcut->key == ui::Key::Minus) {
            keys.push_back({FVIRTKEY, VK_SUBTRACT, id});
            keys.push_back({0, '-', id});
        }
    }
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

}  // namespace

ExtrasMenu::ExtrasMenu(HINSTANCE instance, const MainWindowControls& controls, const ui::InputPath& input,
                       const ui::Texts& texts, const GdiObjects& gdi, const Scale& scale)
    : controls_(controls),
      input_(input),
      texts_(texts),
      help_(instance, controls.window, gdi, scale),
      keys_(BuildKeys())
{
    BuildMenu();
    help_.ShowLanguage(texts_);
}

ExtrasMenu::~ExtrasMenu()
{
    // This destroys the submenu tempoMenu_ too, since it is attached to menu_.
    DestroyMenu(menu_);
    DestroyAcceleratorTable(keys_);
}

// The tempo's submenu first, the languages' last after a separator.
void ExtrasMenu::BuildMenu()
{
    menu_ = CreatePopupMenu();
    tempoMenu_ = CreatePopupMenu();
    languageMenu_ = CreatePopupMenu();
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(tempoMenu_), Widen(texts_(ui::kTempoMenuText)).c_str());
    const ui::Command* previous = nullptr;
    for (std::size_t i = 0; i < ui::kCommands.size(); ++i) {
        const ui::Command& command = ui::kCommands[i];
        HMENU menu = ui::InTempoMenu(command) ? tempoMenu_ : ui::InLanguageMenu(command) ? languageMenu_ : menu_;
        if (previous != nullptr && ui::SeparatorBetween(*previous, command)) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        previous = &command;
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(CommandId(i)), Widen(ui::MenuText(texts_, command)).c_str());
    }
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(languageMenu_),
                Widen(texts_(ui::kLanguageMenuText)).c_str());
}

// The menu is made again, its submenus with it: it is never open while the language changes.
void ExtrasMenu::ShowLanguage()
{
    DestroyMenu(menu_);
    BuildMenu();
    ShowTempo(input_.tempo());
    help_.ShowLanguage(texts_);
}

// A disabled button gets no mouse, so each button is also a tool of the window
// under its rectangle: the tip shows on "Stop" while it is disabled too.
void ExtrasMenu::AddTooltips()
{
    tooltips_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, controls_.window, nullptr, nullptr, nullptr);
    for (const Control button : {Control::cmdStart, Control::cmdStop}) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // With TTF_IDISHWND the tool is the button's own window. TTF_SUBCLASS lets the tooltip
        // watch the mouse messages itself, so the message loop need not relay them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = controls_.window;
        tool.uId = reinterpret_cast<UINT_PTR>(controls_.control(button));
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        // The second tool is an area of the main window. Its uId is the control ID, which keeps it
        // apart from the first tool, and its rectangle has to be in the main window's client
        // coordinates.
        tool.uFlags = TTF_SUBCLASS;
        tool.uId = static_cast<UINT_PTR>(ControlId(button));
        GetWindowRect(controls_.control(button), &tool.rect);
        MapWindowPoints(nullptr, controls_.window, reinterpret_cast<POINT*>(&tool.rect), 2);
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // The tools have to be added by now, because this updates the text of existing ones.
    ShowTempo(input_.tempo());
}

void ExtrasMenu::ShowTempo(ui::Tempo tempo)
{
    if (tooltips_ == nullptr) {
        return;
    }
    std::wstring tip = Widen(ui::TempoTooltip(texts_, tempo));
    for (const Control button : {Control::cmdStart, Control::cmdStop}) {
        for (const UINT_PTR id :
             {reinterpret_cast<UINT_PTR>(controls_.control(button)), static_cast<UINT_PTR>(ControlId(button))}) {
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.hwnd = controls_.window;
            tool.uId = id;
            tool.lpszText = tip.data();
            SendMessageW(tooltips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}

void ExtrasMenu::ShowMenu(POINT screen)
{
    if (screen.x == -1 && screen.y == -1) {
        RECT focused;
        GetWindowRect(GetFocus() != nullptr ? GetFocus() : controls_.window, &focused);
        screen = {focused.left, focused.bottom};
    }
    // Without TPM_RETURNCMD the choice arrives at the main window as WM_COMMAND, with the item's
    // ID.
    TrackPopupMenu(menu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, controls_.window,
                   nullptr);
}

void ExtrasMenu::UpdateMenu()
{
    for (std::size_t i = 0; i < ui::kCommands.size(); ++i) {
        EnableMenuItem(menu_, static_cast<UINT>(CommandId(i)),
                       MF_BYCOMMAND | (input_.IsEnabled(ui::kCommands[i]) ? MF_ENABLED : MF_GRAYED));
    }
    CheckChosen(tempoMenu_, ui::CommandId::SetTempo,
                [this](const ui::Command& command) { return command.tempo == input_.tempo(); });
    CheckChosen(languageMenu_, ui::CommandId::SetLanguage,
                [this](const ui::Command& command) { return command.language == input_.language(); });
}

// The radio mark on the one of the commands `id` that is chosen; they stand together in the table.
void ExtrasMenu::CheckChosen(HMENU menu, ui::CommandId id, const std::function<bool(const ui::Command&)>& chosen) const
{
    int first = -1;
    int last = -1;
    int current = -1;
    for (std::size_t i = 0; i < ui::kCommands.size(); ++i) {
        if (ui::kCommands[i].id == id) {
            first = first < 0 ? CommandId(i) : first;
            last = CommandId(i);
            current = chosen(ui::kCommands[i]) ? CommandId(i) : current;
        }
    }
    CheckMenuRadioItem(menu, static_cast<UINT>(first), static_cast<UINT>(last), static_cast<UINT>(current),
                       MF_BYCOMMAND);
}

std::optional<std::size_t> ExtrasMenu::CommandOf(int id)
{
    // IDs of other controls are turned away here: 100, the first of the layout, gives -1900 and so
    // no command.
    const int index = id - kFirstCommandId;
    if (index < 0 || index >= kCommandCount) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

void ExtrasMenu::ShowHelp()
{
    help_.Show();
}

}  // namespace velmar::win32
