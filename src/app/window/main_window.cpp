#include "app/window/main_window.h"

#include "app/window/activation.h"
#include "app/frame/frame.h"
#include "app/cursor/mouse_cursor.h"
#include "app/process/process.h"
#include "app/process/shell_state.h"
#include "app/frame/status_overlay.h"
#include "app/window/text_request.h"
#include "app/window/window_menu.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "device/input/di_application.h"
#include "platform/sys/clock.h"
#include "platform/sys/timer_table.h"
#include "platform/win/accelerator.h"
#include "platform/win/end_signals.h"
#include "platform/win/window.h"

#include <vector>

namespace orvane::app {

namespace {

// Accelerator table 103.
const std::vector<ACCEL> game_accelerators = {
    {FVIRTKEY, VK_F1, command_disguise},
    {FVIRTKEY, VK_F1 + 2, command_skip_mode},
    {FVIRTKEY, VK_F1 + 3, command_auto_mode},
    {FVIRTKEY, VK_F1 + 4, command_backlog},
    {FVIRTKEY, VK_F1 + 5, command_system_menu},
    {FVIRTKEY, VK_F1 + 6, 41011},
    {FVIRTKEY, VK_F1 + 7, 41012},
    {FVIRTKEY, VK_F1 + 8, 41013},
    {FVIRTKEY, VK_F1 + 9, 41014},
    {FVIRTKEY, VK_F1 + 10, 41015},
    {FVIRTKEY, VK_F1 + 11, command_battle_texts},
    {FVIRTKEY | FALT, VK_F1 + 3, command_quit},
    {FVIRTKEY | FALT, VK_RETURN, command_switch_screen_mode},
    {FVIRTKEY | FSHIFT, 'I', command_status_overlay},
};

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

namespace {

// The shell's own messages that come before the game sees them; true when answered.
bool first_stage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result)
{
    const auto& services = window_services();
    if (disguise_active() && ask_or(services.disguise_filter, LRESULT{1}, window, message, wparam, lparam) == 0) {
        result = 0;
        return true;
    }
    switch (message) {
    case WM_CREATE:
        closing = 0;
        return false;
    case WM_DESTROY:
    case WM_APP_CLOSE_NOW:
        closing = 1;
        return false;
    case WM_SIZE:
        if (wparam == SIZE_MINIMIZED) {
            SendMessage(window, WM_APP_ACTIVATION, 0, 0);
        } else if (wparam == SIZE_RESTORED) {
            SendMessage(window, WM_APP_ACTIVATION, 1, 0);
            PostMessage(window, WM_APP_FIT_FRAME, 0, 0);
        }
        return false;
    case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_CLICKACTIVE)
            click_activated = 1;
        return false;
    case WM_ACTIVATEAPP:
        SendMessage(window, WM_APP_ACTIVATION, wparam, 0);
        return false;
    case WM_MOUSEMOVE:
        pointer_over_client();
        popup_menu_at_top_edge(window, lparam, (wparam & (MK_LBUTTON | MK_RBUTTON)) != 0);
        return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (!click_activated)
            return false;
        click_activated = 0; // that click only brought the window to the front
        result = 0;
        return true;
    case WM_APP_FIT_FRAME:
        fit_windowed_frame(window);
        if (disguise_active())
            run_if(services.disguise_resized);
        return false;
    case WM_APP_ACTIVATION: // the Direct3D object outlives the window here
        handle_activation(window, wparam != 0);
        return false;
    case WM_APP_REACQUIRE_INPUT:
        reacquire_input_soon();
        return false;
    case WM_APP_CLOSE_IME: // no input-method window of ours is open to close
        result = 1;
        return true;
    default:
        return false;
    }
}

LRESULT close_request(HWND window)
{
    // A click that brought the window to the front landed on its frame (its close button), so
    // the next click in the window is the player's: the quit question's answer.
    click_activated = 0;
    const auto& services = window_services();
    if (disguise_active() && services.disguise_close_query) {
        const int answer = services.disguise_close_query();
        if (answer == 1) {
            closing = 0;
            return 0;
        }
        if (answer != 2) {
            SendMessage(window, WM_APP_CLOSE_NOW, 0, 0);
            return 0;
        }
    }
    if (IsIconic(window) || !IsWindowVisible(window))
        ShowWindow(window, SW_SHOW);
    if (services.ask_quit_game)
        services.ask_quit_game(window);
    else // without the front end's question the close goes on at once
        PostMessage(window, WM_APP_CLOSE_NOW, 0, 0);
    closing = 0;
    return 0;
}

void close_now(HWND window)
{
    closing = 1;
    shutting_down = 1;
    if (device_ready && windowed_now) {
        ShowWindow(window, SW_SHOW);
        save_window_rect(window);
    }
    DestroyWindow(window);
}

void print_screen(HWND window)
{
    const auto& services = window_services();
    if (GetKeyState(VK_SHIFT) < 0) {
        run_if(services.dump_scenario_state);
    } else {
        const bool ctrl = GetKeyState(VK_CONTROL) < 0;
        PostMessage(window, WM_COMMAND, ctrl ? command_screenshot_post : command_screenshot, 0);
    }
}

// What the game did not handle.
LRESULT second_stage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        shutting_down = 1;
        destroy_popup_menu();
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        if (startup_done)
            run_frame(false);
        return 0;
    case WM_CLOSE:
        return close_request(window);
    case WM_KEYDOWN:
        if (!disguise_active() && handle_pause_keys(wparam))
            return 0;
        break;
    case WM_KEYUP:
        if (wparam == VK_SNAPSHOT)
            print_screen(window);
        break;
    case WM_CHAR:
        if (const char low_byte = static_cast<char>(wparam & 0xFF); low_byte != 0)
            append_typed_char(low_byte);
        return 0;
    case WM_COMMAND:
        return run_window_command(window, wparam, lparam);
    case WM_INITMENUPOPUP:
        update_menu_state(reinterpret_cast<HMENU>(wparam));
        return 0;
    case WM_ENTERMENULOOP:
        paused = 1;
        if (DIApplication::current())
            DIApplication::SetAcquire(DEVICE_ALL, 0);
        return 0;
    case WM_EXITMENULOOP:
        if (!disguise_active())
            paused = 0;
        DIApplication::Refresh();
        return 0;
    case WM_APP_CLOSE_NOW:
        close_now(window);
        return 0;
    case WM_APP_WAIT:
        wait_for_request(
            static_cast<std::uint32_t>(wparam), lparam != 0, [window] { return GetForegroundWindow() == window; },
            [](std::uint32_t milliseconds) { platform::sys::sleep_ms(milliseconds); });
        return 0;
    case WM_APP_QUESTION:
        ask_question(window, lparam);
        return 0;
    case WM_APP_MODE_SWITCH_FAILED:
        report_mode_switch_failure(window, static_cast<int>(lparam));
        return 0;
    case WM_APP_INPUT_TEXT:
        show_text_input(window);
        return 0;
    default:
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

} // namespace

LRESULT main_wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The session's end asks nobody, whatever is open: the program ends as after the quit.
    if (message == WM_ENDSESSION) {
        if (wparam)
            close_now(window);
        return 0;
    }
    if (LRESULT result = 0; first_stage(window, message, wparam, lparam, result))
        return result;
    if (const auto& hook = window_services().scenario_menu_hook)
        hook(window, message, wparam, lparam);
    if (CProcess* top = CProcess::Top(); top && top->OnMessage(window, message, wparam, lparam) == 0)
        return 0;
    return second_stage(window, message, wparam, lparam);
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
