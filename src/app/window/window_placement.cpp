#include "app/window/window_placement.h"

#include "app/window/dialog_mode.h"
#include "app/cursor/mouse_cursor.h"
#include "app/window/private_messages.h"
#include "app/window/screen_mode_device.h"
#include "app/window/window_menu.h"
#include "device/input/di_application.h"
#include "foundation/settings/registry.h"
#include "foundation/types/installed_part.h"
#include "device/d3d/app/d3d_app.h"
#include "platform/win/dpi.h"
#include "platform/win/window.h"

#include <algorithm>

namespace orvane::app {

std::uint8_t windowed_now = 1;
std::uint8_t device_ready = 0;
std::int32_t pending_mode_switch = 0;

namespace {

// The client size of windowed mode, fixed when the window is created.
SIZE windowed_client{1280, 720};


SIZE outer_size(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

RECT primary_display()
{
    RECT primary{0, 0, 1280, 720};
    GetMonitorRect(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY), &primary);
    return primary;
}

RECT display_nearest(const std::optional<RECT>& stored, const RECT& primary)
{
    RECT monitor = primary;
    if (stored)
        GetMonitorRect(MonitorFromRect(&*stored, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

void place_windowed(HWND window)
{
    const auto stored = stored_window_rect();
    const RECT primary = primary_display();
    const POINT position = windowed_position(stored, outer_size(window), display_nearest(stored, primary), primary);
    platform::win::move_window(window, position.x, position.y);
}

} // namespace

screen_mode_parts_t& screen_mode_parts()
{
    static screen_mode_parts_t parts;
    return parts;
}

void reset_window_placement()
{
    windowed_now = 1;
    device_ready = 0;
    pending_mode_switch = 0;
    screen_mode_parts() = {};
}

POINT clamp_into_monitor(POINT position, SIZE outer, const RECT& monitor)
{
    auto clamp = [](LONG value, LONG low, LONG high, LONG extent) {
        return extent > high - low ? low : std::clamp(value, low, high - extent);
    };
    return POINT{clamp(position.x, monitor.left, monitor.right, outer.cx),
                 clamp(position.y, monitor.top, monitor.bottom, outer.cy)};
}

POINT windowed_position(const std::optional<RECT>& stored, SIZE outer, const RECT& monitor, const RECT& primary)
{
    POINT position{primary.left + (primary.right - primary.left - outer.cx) / 2,
                   primary.top + (primary.bottom - primary.top - outer.cy) / 2};
    if (stored)
        position = POINT{stored->left, stored->top};
    return clamp_into_monitor(position, outer, monitor);
}

std::optional<RECT> stored_window_rect()
{
    RECT stored{};
    std::uint32_t size = 0;
    if (!reg_read_value(main_key, "WindowRect", &stored, sizeof stored, &size) || size != sizeof stored)
        return std::nullopt;
    return stored;
}

void save_window_rect(HWND window)
{
    if (!device_ready || !windowed_now || IsIconic(window) || !IsWindowVisible(window))
        return;
    RECT outer{};
    if (GetWindowRect(window, &outer))
        reg_write_value(settings_key::product, main_key, "WindowRect", REG_BINARY, &outer, sizeof outer);
}

HWND create_placed_main_window(const char* title, int client_width, int client_height, WNDPROC procedure)
{
    windowed_client = SIZE{client_width, client_height};
    if (!main_menu)
        main_menu = load_main_menu();
    HWND window = platform::win::create_main_window(title, client_width, client_height, procedure);
    if (window)
        place_windowed(window);
    return window;
}

void apply_window_mode(HWND window, int mode)
{
    using platform::win::screen_mode_t;
    windowed_now = mode == windowed_mode ? 1 : 0;
    const screen_mode_t screen = mode == full_screen_mode ? screen_mode_t::full_screen
                                 : mode == desktop_mode   ? screen_mode_t::desktop
                                                          : screen_mode_t::windowed;
    platform::win::set_screen_mode(window, screen);
    SetMenu(window, windowed_now ? main_menu : nullptr);
    if (windowed_now) {
        platform::win::set_client_size(window, windowed_client.cx, windowed_client.cy);
        place_windowed(window);
    }
    ShowWindow(window, SW_SHOW);
}

bool switch_screen_mode(HWND window, int mode)
{
    // The desktop window only replaces exclusive full screen.
    if (mode == desktop_mode && platform::win::screen_mode(window) != platform::win::screen_mode_t::full_screen)
        mode = windowed_mode;
    const auto& parts = screen_mode_parts();
    if (ask_or(parts.device_state, S_OK) == D3DERR_DEVICELOST)
        return false; // the frame tries again once the device can be reset
    if (DIApplication::current())
        DIApplication::SetAcquire(DEVICE_ALL, 0);
    const std::uint8_t was_windowed = windowed_now;
    apply_window_mode(window, mode);
    if (parts.reset_device) {
        RECT client{};
        GetClientRect(window, &client);
        if (FAILED(parts.reset_device(mode != full_screen_mode, client.right, client.bottom))) {
            windowed_now = was_windowed;
            pending_mode_switch = mode != windowed_mode ? 1 : -1;
            return false;
        }
    }
    // Dialog mode again on the new device.
    EnableDialogBox(true);
    EnableDialogBox(false);
    if (DIApplication::current())
        PostMessage(window, WM_APP_REACQUIRE_INPUT, 0, 0);
    return true;
}

bool toggle_screen_mode(HWND window) { return switch_screen_mode(window, windowed_now ? full_screen_mode : windowed_mode); }

bool check_device_for_frame()
{
    const auto& parts = screen_mode_parts();
    const HRESULT state = ask_or(parts.device_state, S_OK);
    if (SUCCEEDED(state) && pending_mode_switch == 0)
        return true;
    if (state == D3DERR_DEVICELOST)
        return false;
    const bool was_pending = pending_mode_switch != 0;
    const int mode = pending_mode_switch < 0   ? full_screen_mode
                     : pending_mode_switch > 0 ? windowed_mode
                     : windowed_now            ? windowed_mode
                                               : full_screen_mode;
    HWND window = platform::win::early_window();
    switch_screen_mode(window, mode);
    request_cursor(4);
    if (was_pending) {
        pending_mode_switch = 0;
        PostMessage(window, WM_APP_MODE_SWITCH_FAILED, 0, mode);
    }
    return true;
}

void install_screen_mode_parts()
{
    auto& parts = screen_mode_parts();
    parts.device_state = [] {
        IDirect3DDevice9* device = D3D_GetDevice();
        return device ? device->TestCooperativeLevel() : S_OK;
    };
    install_screen_mode_device();
}

void fit_windowed_frame(HWND window)
{
    RECT client{};
    if (!windowed_now || !GetClientRect(window, &client))
        return;
    if (client.right != windowed_client.cx || client.bottom != windowed_client.cy)
        platform::win::set_client_size(window, windowed_client.cx, windowed_client.cy);
}

} // namespace orvane::app
