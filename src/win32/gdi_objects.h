#pragma once

#include <string_view>
#include <vector>

#include "units.h"
#include "win32.h"

namespace velmar::win32 {

// Fonts, the info picture, the icons and a brush, made once for the life of the
// program: a dialog shown a thousand times makes none of its own.
class GdiObjects {
public:
    GdiObjects(HINSTANCE instance, const Scale& scale, const Palette& palette);
    ~GdiObjects();
    GdiObjects(const GdiObjects&) = delete;
    GdiObjects& operator=(const GdiObjects&) = delete;

    HFONT messageFont = nullptr;  // the system's font for controls
    // Its size and the smaller ones, a pixel apart down to 6 points, largest
    // first: a caption that would not fit takes the largest in which it does.
    std::vector<HFONT> fittingSizes;
    // Of those, the one in which the check box's caption fits beside the box.
    HFONT CheckBoxFont(std::string_view caption) const;
    HFONT infoFont = nullptr;  // "MS Sans Serif" 12 pt
    HFONT codeFont = nullptr;  // fixed-width, as large as the message font: the pseudocode's indents
    HBITMAP infoPicture = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HBRUSH statusBack = nullptr;  // the status line's: the light square colour

private:
    int checkBoxRoom_ = 0;  // pixels beside the box
};

// Registers one of the program's window classes, with the arrow cursor; a
// top-level one also gets the program's icons and the dialog colour behind it.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, int extraBytes = 0,
                         const GdiObjects* topLevel = nullptr);

// Hides an owned window; the activation, if it had it, goes back to its owner.
void HideToOwner(HWND window);

}  // namespace velmar::win32
