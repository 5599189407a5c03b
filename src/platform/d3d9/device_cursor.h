#pragma once
// The pointer image of the window: the device's hardware cursor while it is shown, else the
// system arrow while one is wanted, else none. SDL has one pointer image, so both go through here.
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <vector>

class IDirect3DSurface9;
struct SDL_Cursor;

namespace orvane::platform::d3d9 {

// The cursor image a device was given, kept as 32-bit ARGB pixels.
struct cursor_image_t {
    UINT width = 0, height = 0;
    UINT hot_x = 0, hot_y = 0;
    std::vector<std::uint32_t> pixels;
};

class device_cursor_t {
public:
    device_cursor_t() = default;
    device_cursor_t(const device_cursor_t&) = delete;
    device_cursor_t& operator=(const device_cursor_t&) = delete;
    ~device_cursor_t();

    // Copies an A8R8G8B8 surface (already up to date in memory) as the cursor image. A video
    // driver without colour cursors keeps the image without showing it.
    HRESULT set_image(UINT hot_x, UINT hot_y, const IDirect3DSurface9& surface);
    // The visibility before the call.
    BOOL show(BOOL visible);

    const cursor_image_t& image() const { return image_; }
    bool visible() const { return visible_; }
    // The pointer shows this cursor's image now.
    bool on_screen() const;

private:
    cursor_image_t image_;
    SDL_Cursor* sdl_cursor_ = nullptr;
    bool visible_ = false;
};

// The system arrow over the client area, or no pointer image, while no hardware cursor shows.
void show_system_arrow(bool show);

} // namespace orvane::platform::d3d9
