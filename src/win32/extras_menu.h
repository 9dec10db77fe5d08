#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "catalogue.h"
#include "command_table.h"
#include "gdi_objects.h"
#include "help_window.h"
#include "input_path.h"
#include "tempo.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

struct MainWindowControls;

// The extras the player gets around the described window, never in it: one
// context menu, opened with the right mouse button anywhere on the window,
// keys, and the tempo in the tooltips of "Lösung" and "Stop". All of it is
// built from the command table.
class ExtrasMenu final {
public:
    // `texts` are the game's, in the language it shows.
    ExtrasMenu(HINSTANCE instance, const MainWindowControls& controls, const ui::InputPath& input,
               const ui::Texts& texts, const GdiObjects& gdi, const Scale& scale);
    ~ExtrasMenu();
    ExtrasMenu(const ExtrasMenu&) = delete;
    ExtrasMenu& operator=(const ExtrasMenu&) = delete;

    HACCEL keys() const { return keys_; }
    // At `screen`, or under the focused control when the keyboard asked (-1, -1).
    void ShowMenu(POINT screen);
    // WM_INITMENUPOPUP: items follow their buttons' enabled state, the tempo and the language.
    void UpdateMenu();
    // The command of a menu item's or a key's ID.
    static std::optional<std::size_t> CommandOf(int id);
    // Once the window shows: the tips are a top-level window of their own,
    // which the window's first picture does not wait for.
    void AddTooltips();
    // The tempo in the tooltips of "Lösung" and "Stop"; the menu shows it when it opens.
    void ShowTempo(ui::Tempo tempo);
    void ShowHelp();
    // The menu, the tooltips and the help in the language of the texts.
    void ShowLanguage();

private:
    void BuildMenu();
    void CheckChosen(HMENU menu, ui::CommandId id, const std::function<bool(const ui::Command&)>& chosen) const;

    const MainWindowControls& controls_;
    const ui::InputPath& input_;
    const ui::Texts& texts_;
    HelpWindow help_;
    HMENU menu_ = nullptr;
    HMENU tempoMenu_ = nullptr;
    HMENU languageMenu_ = nullptr;
    HACCEL keys_ = nullptr;
    HWND tooltips_ = nullptr;
};

}  // namespace velmar::win32
