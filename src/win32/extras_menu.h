#pragma once

#include <cstddef>

#include "command_table.h"
#include "gdi_objects.h"
#include "help_window.h"
#include "tempo.h"
#include "units.h"
#include "win32.h"

namespace velmar {
struct Game;
}

namespace velmar::win32 {

struct MainWindowControls;
class Win32BoardView;

// The extras the player gets around the described window, never in it: one
// context menu, opened with the right mouse button anywhere on the window,
// keys, and the tempo in the tooltips of "Lösung" and "Stop". All of it is
// built from the command table.
class ExtrasMenu final : private ui::CommandHost {
public:
    ExtrasMenu(HINSTANCE instance, const MainWindowControls& controls, Win32BoardView& view, Game& game,
               ui::Tempo tempo, const GdiObjects& gdi, const Scale& scale);
    ~ExtrasMenu() override;
    ExtrasMenu(const ExtrasMenu&) = delete;
    ExtrasMenu& operator=(const ExtrasMenu&) = delete;

    HACCEL keys() const { return keys_; }
    // At `screen`, or under the focused control when the keyboard asked (-1, -1).
    void ShowMenu(POINT screen);
    // WM_INITMENUPOPUP: items follow their buttons' enabled state and the tempo.
    void UpdateMenu();
    // A menu item or a key; false for an ID that is none of them.
    bool Run(int id);
    // Once the window shows: the tips are a top-level window of their own,
    // which the window's first picture does not wait for.
    void AddTooltips();

private:
    bool IsButtonEnabled(Control button) const override;
    ui::Tempo tempo() const override;
    void SetTempo(ui::Tempo tempo) override;
    void ShowHelp() override;

    void BuildMenu();
    void ShowTempoInTooltips();

    const MainWindowControls& controls_;
    Win32BoardView& view_;
    Game& game_;
    HelpWindow help_;
    HMENU menu_ = nullptr;
    HMENU tempoMenu_ = nullptr;
    HACCEL keys_ = nullptr;
    HWND tooltips_ = nullptr;
};

}  // namespace velmar::win32
