#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board_state.h"
#include "brett.h"
#include "extras_menu.h"
#include "frm_info.h"
#include "gdi_objects.h"
#include "history_window.h"
#include "input_path.h"
#include "message_loop.h"
#include "moment_link.h"
#include "settings.h"
#include "tempo.h"
#include "units.h"
#include "win32.h"
#include "win32_board_view.h"

namespace velmar::win32 {

inline constexpr wchar_t kMainClass[] = L"VelmarMain";

// The main window: built from the layout table, it hands every input to the input path.
class FrmVelmar final : private ui::FrontEnd {
public:
    // `keep` writes the settings the player changes; without it none are kept.
    FrmVelmar(HINSTANCE instance, const ui::Settings& start, std::function<void(const ui::Settings&)> keep);
    FrmVelmar(const FrmVelmar&) = delete;
    FrmVelmar& operator=(const FrmVelmar&) = delete;

    // The language the command line chose, for this start only, before the window shows.
    void ShowLanguageForThisStart(ui::Language language);
    // The moment a link leads to, before the window shows; why it cannot be had, or "".
    std::string OpenLink(const ui::Moment& moment);
    std::string OpenTextbookLink(const ui::TextbookMoment& moment);
    // ERROR_SUCCESS, or the system's reason why the window could not be made or shown.
    DWORD Show();
    // The program's message loop; gives the exit status.
    int Run();

private:
    void ShowTempo(ui::Tempo tempo) override;
    void ShowHelp() override;
    void ShowCursor(std::int16_t iField) override;
    void KeepSettings(const ui::Settings& settings) override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void RegisterClasses() const;
    bool CreateMainWindow();
    void BuildControls();
    void BuildBrett();
    void ShowLanguage();
    void OnCommand(int id, WORD code);
    void ClickFocusedButton();
    void Deliver(ui::Input input);
    LRESULT StatusColours(HDC dc) const;
    // After a handler: a window closed while a search ran goes once the search has left its loop.
    void FinishClosing();

    HINSTANCE instance_;
    Scale scale_;
    Palette palette_;
    GdiObjects gdi_;
    std::function<void(const ui::Settings&)> keep_;
    InputRouting routing_;
    MessageClock clock_;
    MainWindowControls controls_;
    std::optional<Brett> brett_;
    std::optional<FrmInfo> info_;
    std::optional<HistoryWindow> history_;
    std::optional<Win32BoardView> view_;
    std::optional<ui::InputPath> input_;
    std::optional<ExtrasMenu> extras_;
    HWND focusBeforeDeactivation_ = nullptr;
    bool destroyed_ = false;
    DWORD creationError_ = ERROR_SUCCESS;
};

}  // namespace velmar::win32
