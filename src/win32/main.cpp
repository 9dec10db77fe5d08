#include "win32.h"

#include <commctrl.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "command_line.h"
#include "frm_velmar.h"
#include "layout.h"
#include "stored_settings.h"
#include "text.h"

namespace {

constexpr int kNoWindowStatus = 1;

// The C runtime's words of the command line: no shell32 to load and start for them.
std::vector<std::string> Arguments()
{
    std::vector<std::string> arguments;
    for (int i = 1; i < __argc; ++i) {
        arguments.push_back(velmar::win32::Narrow(__wargv[i]));
    }
    return arguments;
}

// Standard output where there is one: a pipe, a file or the console of the
// program that started this one.
bool Print(const std::string& text, DWORD stream)
{
    HANDLE out = GetStdHandle(stream);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(out, &mode) != 0) {
        const std::wstring wide = velmar::win32::Widen(text);
        return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
    }
    return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

// A program without a console answers in a message box, unless it was started from one.
void Answer(const std::string& out, const std::string& err, UINT icon)
{
    AttachConsole(ATTACH_PARENT_PROCESS);
    const bool printed =
        (out.empty() || Print(out, STD_OUTPUT_HANDLE)) && (err.empty() || Print(err, STD_ERROR_HANDLE));
    if (!printed) {
        MessageBoxW(nullptr, velmar::win32::Widen(out + err).c_str(), L"Velmar", icon);
    }
}

// What of the command line the game does not follow, said as its mistakes
// are; the game starts all the same.
void Warn(const std::string& warning)
{
    if (!warning.empty()) {
        Answer("", warning, MB_ICONWARNING);
    }
}

// The system's words for an error, in the user's language, without the line end.
std::string SystemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text != nullptr ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.pop_back();
    }
    return velmar::win32::Narrow(message);
}

// A failure must not look like success: said on the console the game was
// started from, and in a message box where one can appear.
int NoWindow(DWORD error, const velmar::ui::Texts& texts)
{
    const std::string text =
        velmar::ui::WarningLine(texts("Das Fenster \"%1\" lässt sich nicht anzeigen. Windows meldet Fehler %2: %3",
                                      {texts(velmar::layout::kCaption), std::to_string(error), SystemMessage(error)}));
    AttachConsole(ATTACH_PARENT_PROCESS);
    Print(text, STD_ERROR_HANDLE);
    MessageBoxW(nullptr, velmar::win32::Widen(text).c_str(), L"Velmar", MB_ICONERROR);
    return kNoWindowStatus;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/)
{
    const velmar::ui::CommandLine commandLine = velmar::ui::ReadCommandLine(Arguments());
    if (!commandLine.startGame) {
        Answer(commandLine.out, commandLine.err, commandLine.exitStatus == 0 ? MB_ICONINFORMATION : MB_ICONWARNING);
        return commandLine.exitStatus;
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // The registry, unless the command line or the portable program says not to.
    const bool kept = commandLine.settings && !velmar::win32::RunsPortable();
    const velmar::ui::Settings stored = kept ? velmar::win32::ReadStoredSettings() : velmar::ui::Settings{};
    const velmar::ui::Settings start = velmar::ui::StartSettings(commandLine, stored);
    const velmar::ui::Texts texts(commandLine.language.value_or(start.language));
    velmar::win32::FrmVelmar window(instance, start, kept ? velmar::win32::StoreSettings : nullptr);
    if (commandLine.language) {
        window.ShowLanguageForThisStart(*commandLine.language);
    }
    std::string warning = commandLine.warning;
    if (commandLine.moment) {
        if (const std::string why = window.OpenLink(*commandLine.moment); !why.empty()) {
            warning += velmar::ui::WarningLine(why);
        }
    }
    if (commandLine.textbook) {
        if (const std::string why = window.OpenTextbookLink(*commandLine.textbook); !why.empty()) {
            warning += velmar::ui::WarningLine(why);
        }
    }
    Warn(warning);
    if (const DWORD error = window.Show(); error != ERROR_SUCCESS) {
        return NoWindow(error, texts);
    }
    return window.Run();
}
