#include "platform/win/dpi.h"

#include <SDL2/SDL.h>

#include <algorithm>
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

HMONITOR MonitorFromRect(const RECT* rectangle, DWORD flags)
{
    const int displays = SDL_GetNumVideoDisplays();
    int best = -1;
    long long best_area = 0, best_distance = 0;
    for (int display = 0; rectangle && display < displays; ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0)
            continue;
        const long long overlap_x = std::max(0, std::min<int>(rectangle->right, bounds.x + bounds.w) - std::max<int>(rectangle->left, bounds.x));
        const long long overlap_y = std::max(0, std::min<int>(rectangle->bottom, bounds.y + bounds.h) - std::max<int>(rectangle->top, bounds.y));
        const long long dx = std::max({0LL, static_cast<long long>(bounds.x) - rectangle->right, static_cast<long long>(rectangle->left) - (bounds.x + bounds.w)});
        const long long dy = std::max({0LL, static_cast<long long>(bounds.y) - rectangle->bottom, static_cast<long long>(rectangle->top) - (bounds.y + bounds.h)});
        const long long area = overlap_x * overlap_y, distance = dx * dx + dy * dy;
        if (best < 0 || area > best_area || (area == 0 && best_area == 0 && distance < best_distance)) {
            best = display;
            best_area = area;
            best_distance = distance;
        }
    }
    if (best < 0 || (best_area == 0 && flags == MONITOR_DEFAULTTONULL))
        return nullptr;
    if (best_area == 0 && flags == MONITOR_DEFAULTTOPRIMARY)
        best = 0;
    return monitor_of(best);
}

BOOL GetMonitorRect(HMONITOR monitor, RECT* rectangle)
{
    SDL_Rect bounds;
    if (!monitor || !rectangle || SDL_GetDisplayBounds(display_index(monitor), &bounds) != 0)
        return FALSE;
    *rectangle = RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
    return TRUE;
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
