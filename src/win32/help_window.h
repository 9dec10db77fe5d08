#pragma once

#include "catalogue.h"
#include "gdi_objects.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

// The help, in a read-only text box of a window of its own. Made at its first
// showing, kept until the end; closing it only hides it.
class HelpWindow {
public:
    HelpWindow(HINSTANCE instance, HWND owner, const GdiObjects& gdi, const Scale& scale);

    void Show();
    // Its title and text in the language of `texts`, at once if it is made.
    void ShowLanguage(const ui::Texts& texts);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Create();
    void ShowTexts() const;

    HINSTANCE instance_;
    HWND owner_;
    const GdiObjects& gdi_;
    const Scale& scale_;
    HWND window_ = nullptr;
    ui::Texts texts_;
};

}  // namespace velmar::win32
