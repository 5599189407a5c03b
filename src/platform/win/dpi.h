#pragma once
// Monitors and their DPI. A monitor handle stands for an SDL display (its index + 1), so none
// is null as on Windows.
#include "platform/win/messages.h"

struct HMONITOR__;
using HMONITOR = HMONITOR__*;

inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;

// The display that holds most of the window; with MONITOR_DEFAULTTONULL none when the window
// is on no display (or there is no window).
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
// The display that holds most of the rectangle, or the nearest one (MONITOR_DEFAULTTONEAREST).
HMONITOR MonitorFromRect(const RECT* rectangle, DWORD flags);
// The display's whole rectangle in screen coordinates.
BOOL GetMonitorRect(HMONITOR monitor, RECT* rectangle);

namespace orvane::platform::win {

struct dpi_pair_t {
    UINT x = 96;
    UINT y = 96;
};

// The display's DPI (the monitor's, else the window's display); (96, 96) when the video driver
// does not know it, as on the offscreen and dummy drivers.
dpi_pair_t get_monitor_dpi(HMONITOR monitor, HWND window);

struct dpi_scale_t {
    float x = 1.0f;
    float y = 1.0f;
};

// The DPI of the window's display divided by 96.
dpi_scale_t window_dpi_scale(HWND window);

} // namespace orvane::platform::win
