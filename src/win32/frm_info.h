#pragma once

#include <functional>

#include "catalogue.h"
#include "gdi_objects.h"
#include "message_loop.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

struct InfoDialogHandlers {
    std::function<void()> command1Click;
    std::function<void()> label1DblClick;
};

// The info dialog, made afresh for every showing from its template and its
// layout, and shown modally: the owner takes no input and the caller waits
// until it has been closed. Escape does nothing; Enter presses OK.
class FrmInfo {
public:
    FrmInfo(HINSTANCE instance, InputRouting& routing, InfoDialogHandlers handlers, const GdiObjects& gdi,
            const Scale& scale);

    void ShowModal();
    void Close();
    // Its texts in the language of `texts`, at once if it is open.
    void ShowLanguage(const ui::Texts& texts);

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void ShowTexts() const;
    void PlaceControl(int id, const layout::Rect& rect, HFONT font) const;
    void DrawImage1(const DRAWITEMSTRUCT& item) const;

    HINSTANCE instance_;
    InputRouting& routing_;
    InfoDialogHandlers handlers_;
    const GdiObjects& gdi_;
    const Scale& scale_;
    HWND dialog_ = nullptr;
    ui::Texts texts_;
};

}  // namespace velmar::win32
