#include "app/main_window.h"

#include "app/frame.h"
#include "app/process.h"
#include "app/shell_state.h"
#include "app/status_overlay.h"
#include "app/text_request.h"
#include "app/window_placement.h"
#include "device/input/di_application.h"
#include "platform/sys/timer_table.h"
#include "platform/win/accelerator.h"
#include "platform/win/window.h"

#include <vector>

namespace orvane::app {

namespace {

// Accelerator table 103.
const std::vector<ACCEL> game_accelerators = {
    {FVIRTKEY, VK_F1, 41027},
    {FVIRTKEY, VK_F1 + 2, 41017},
    {FVIRTKEY, VK_F1 + 3, 41018},
    {FVIRTKEY, VK_F1 + 4, 41019},
    {FVIRTKEY, VK_F1 + 5, 41020},
    {FVIRTKEY, VK_F1 + 6, 41011},
    {FVIRTKEY, VK_F1 + 7, 41012},
    {FVIRTKEY, VK_F1 + 8, 41013},
    {FVIRTKEY, VK_F1 + 9, 41014},
    {FVIRTKEY, VK_F1 + 10, 41015},
    {FVIRTKEY, VK_F1 + 11, 1337},
    {FVIRTKEY | FALT, VK_F1 + 3, command_quit},
    {FVIRTKEY | FALT, VK_RETURN, command_switch_screen_mode},
    {FVIRTKEY | FSHIFT, 'I', command_status_overlay},
};

// The commands of the shell itself; the others belong to the layers that handle them.
bool handle_command(HWND window, WORD command)
{
    switch (command) {
    case command_quit:
        SendMessage(window, WM_CLOSE, 0, 0);
        return true;
    case command_switch_screen_mode:
        save_window_rect(window);
        toggle_screen_mode(window);
        return true;
    case command_status_overlay:
        status_overlay_on = status_overlay_on ? 0 : 1;
        return true;
    default:
        return false;
    }
}

// Pause and Space: stop the game, and step it one frame at a time while stopped.
bool handle_pause_keys(WPARAM key)
{
    if (key == VK_PAUSE) {
        step_frame = 0;
        paused = paused ? 0 : 1;
        return true;
    }
    if (key == VK_SPACE && paused) {
        step_frame = 1;
        paused = 0;
        return true;
    }
    return false;
}

} // namespace

void run_frame(bool timed)
{
    D3DApplication::Present(timed);
    if (frame_repeat_requested) {
        frame_repeat_requested = 0;
        D3DApplication::Present(timed);
    }
}

LRESULT main_wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (CProcess* top = CProcess::Top(); top && top->OnMessage(window, message, wparam, lparam) == 0)
        return 0;
    switch (message) {
    case WM_DESTROY:
        shutting_down = 1;
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        if (startup_done)
            run_frame(false);
        return 0;
    case WM_CLOSE:
        // The quit question belongs to the front-end; without it the close goes on at once.
        PostMessage(window, WM_APP_CLOSE_NOW, 0, 0);
        return 0;
    case WM_APP_CLOSE_NOW:
        shutting_down = 1;
        if (device_ready && windowed_now) {
            ShowWindow(window, SW_SHOW);
            save_window_rect(window);
        }
        DestroyWindow(window);
        return 0;
    case WM_APP_INPUT_TEXT:
        show_text_input(window);
        return 0;
    case WM_COMMAND:
        if (handle_command(window, static_cast<WORD>(wparam & 0xFFFF)))
            return 0;
        break;
    case WM_KEYDOWN:
        if (handle_pause_keys(wparam))
            return 0;
        break;
    default:
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

bool run_message_loop()
{
    MSG message;
    for (;;) {
        platform::sys::main_thread_timers().fire_due(platform::sys::timer_clock_ms());
        if (!paused && !PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            run_frame(true);
            continue;
        }
        const BOOL result = GetMessage(&message, nullptr, 0, 0);
        if (result == 0)
            return true;
        if (result < 0)
            return false;
        if (!TranslateAccelerator(message.hwnd, &game_accelerators, &message))
            DispatchMessage(&message);
        // A mouse button changed: the game sees it in a frame at once.
        if (DIApplication* input = DIApplication::current(); input && input->inputChanged) {
            input->inputChanged = 0;
            run_frame(true);
        }
    }
}

} // namespace orvane::app
