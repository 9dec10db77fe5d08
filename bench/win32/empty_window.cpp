// The yardstick for velmar.exe's start-up: an empty window of the same size,
// shown as soon as the program runs.
#include <windows.h>

namespace {

constexpr int kClientWidth = 458;  // velmar.exe's client area at 96 dpi
constexpr int kClientHeight = 314;

// Runs inside DispatchMessageW for each message to the window; what it doesn't handle must go to
// DefWindowProcW, which also destroys the window on a close.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        // Puts WM_QUIT in the queue; without it the loop in wWinMain would go on waiting after the
        // window is gone.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"VelmarEmpty";
    RegisterClassW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // CreateWindowW wants the outer size, so the client rectangle is grown by caption and borders;
    // left and top turn negative, hence the differences below.
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window =
        CreateWindowW(L"VelmarEmpty", L"Velmar - Leer", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    // The result is 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
