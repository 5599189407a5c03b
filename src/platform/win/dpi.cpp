#include "platform/win/dpi.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace {

int display_index(HMONITOR monitor) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(monitor)) - 1; }

HMONITOR monitor_of(int display) { return reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(display + 1)); }

} // namespace

HMONITOR MonitorFromWindow(HWND window, DWORD flags)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    const int display = sdl ? SDL_GetWindowDisplayIndex(sdl) : -1;
    if (display >= 0)
        return monitor_of(display);
    if (flags == MONITOR_DEFAULTTONULL || SDL_GetNumVideoDisplays() < 1)
        return nullptr;
    return monitor_of(0);
}

namespace orvane::platform::win {

dpi_pair_t get_monitor_dpi(HMONITOR monitor, HWND window)
{
    int display = monitor ? display_index(monitor) : -1;
    if (display < 0 && window)
        display = SDL_GetWindowDisplayIndex(reinterpret_cast<SDL_Window*>(window));
    float horizontal = 0, vertical = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &horizontal, &vertical) != 0 || horizontal <= 0 ||
        vertical <= 0)
        return {};
    return {static_cast<UINT>(std::lround(horizontal)), static_cast<UINT>(std::lround(vertical))};
}

dpi_scale_t window_dpi_scale(HWND window)
{
    const dpi_pair_t dpi = get_monitor_dpi(MonitorFromWindow(window, MONITOR_DEFAULTTONULL), window);
    return {static_cast<float>(dpi.x) / 96.0f, static_cast<float>(dpi.y) / 96.0f};
}

} // namespace orvane::platform::win
