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
// Left by a switch whose device reset failed: +1 when the next frame is to go back to windowed
// mode, -1 when to full screen.
extern std::int32_t pending_mode_switch;

// The device's part of a switch: a reset for the new mode and back-buffer size. Without a
// device nothing is reset and the switch counts as done.
struct screen_mode_parts_t {
    std::function<HRESULT(bool windowed, int width, int height)> reset_device;
    // The device's TestCooperativeLevel; without a device nothing is ever lost.
    std::function<HRESULT()> device_state;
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
// The whole switch with the device's reset. A lost device refuses it; a failed reset keeps the
// previous windowed flag and leaves the switch back to the next frame (`pending_mode_switch`).
bool switch_screen_mode(HWND window, int mode);
bool toggle_screen_mode(HWND window);

// The frame's device check: false while the device is lost (nothing is drawn). A device that
// needs a reset is switched into the current mode again; a pending switch is made, and the
// player is told through message 1043 with the mode applied.
bool check_device_for_frame();

// The device's side of the switches, on the Direct3D application object.
void install_screen_mode_parts();

// In windowed mode, gives the window its client size again when it differs (message 1040).
void fit_windowed_frame(HWND window);

} // namespace orvane::app
