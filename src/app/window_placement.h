#pragma once
// Where the main window goes and how it covers the screen: windowed at the position the player
// left it (`WindowRect`), kept on a display; exclusive full screen; or a borderless window over
// the whole display.
#include "platform/sys/hresult.h"
#include "platform/win/messages.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace orvane::app {

inline constexpr int windowed_mode = 0;
inline constexpr int full_screen_mode = 1;
inline constexpr int desktop_mode = 2;

// 1 while the window is in windowed mode.
extern std::uint8_t windowed_now;
// Set once the device and the picture's rectangle exist; only then is `WindowRect` saved.
extern std::uint8_t device_ready;

// The device's part of a switch: a reset for the new mode and back-buffer size. Without a
// device nothing is reset and the switch counts as done.
struct screen_mode_parts_t {
    std::function<HRESULT(bool windowed, int width, int height)> reset_device;
};
screen_mode_parts_t& screen_mode_parts();
void reset_window_placement();

// The top-left of a window of that outer size inside the display: a corner beyond the far edge
// moves back so the window fits, and a window larger than the display keeps to its near edge.
POINT clamp_into_monitor(POINT position, SIZE outer, const RECT& monitor);

// The windowed position: centred on the primary display, or the stored top-left when there is
// one, then kept on the display nearest to the stored rectangle.
POINT windowed_position(const std::optional<RECT>& stored, SIZE outer, const RECT& monitor, const RECT& primary);

// The stored `WindowRect` (16 bytes), if any.
std::optional<RECT> stored_window_rect();
// Stores the outer rectangle as `WindowRect`, only with the device ready, in windowed mode,
// and with the window visible and not minimised.
void save_window_rect(HWND window);

// The main window with a client area of that size at the stored windowed position.
HWND create_placed_main_window(const char* title, int client_width, int client_height, WNDPROC procedure);

// Puts the window into the mode and places it; the device is not touched.
void apply_window_mode(HWND window, int mode);
// The whole switch with the device's reset; a failed reset restores the previous mode.
bool switch_screen_mode(HWND window, int mode);
bool toggle_screen_mode(HWND window);

} // namespace orvane::app
