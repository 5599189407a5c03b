#include "platform/d3d9/device_cursor.h"

#include "platform/d3d9/resources.h"

#include <SDL.h>

#include <cstring>

namespace orvane::platform::d3d9 {
namespace {

struct pointer_state_t {
    const device_cursor_t* shown = nullptr; // the hardware cursor in front, if any
    SDL_Cursor* shown_image = nullptr;
    bool arrow = false;
};

pointer_state_t& pointer_state()
{
    static pointer_state_t state;
    return state;
}

// Puts the pointer image the state asks for on screen.
void apply_pointer()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    const pointer_state_t& state = pointer_state();
    if (state.shown && state.shown_image) {
        SDL_SetCursor(state.shown_image);
        SDL_ShowCursor(SDL_ENABLE);
    } else if (state.arrow) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_ShowCursor(SDL_ENABLE);
    } else {
        SDL_ShowCursor(SDL_DISABLE);
    }
}

SDL_Cursor* make_sdl_cursor(const cursor_image_t& image)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.pixels.data()), int(image.width), int(image.height), 32,
        int(image.width * 4), SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, int(image.hot_x), int(image.hot_y));
    SDL_FreeSurface(surface);
    return cursor;
}

} // namespace

device_cursor_t::~device_cursor_t()
{
    auto& state = pointer_state();
    if (state.shown == this) {
        state.shown = nullptr;
        state.shown_image = nullptr;
        apply_pointer();
    }
    if (sdl_cursor_)
        SDL_FreeCursor(sdl_cursor_);
}

HRESULT device_cursor_t::set_image(UINT hot_x, UINT hot_y, const IDirect3DSurface9& surface)
{
    const D3DSURFACE_DESC& desc = surface.desc();
    if (desc.Format != D3DFMT_A8R8G8B8 || hot_x >= desc.Width || hot_y >= desc.Height)
        return D3DERR_INVALIDCALL;
    cursor_image_t image{desc.Width, desc.Height, hot_x, hot_y,
                         std::vector<std::uint32_t>(std::size_t(desc.Width) * desc.Height)};
    for (UINT y = 0; y < desc.Height; ++y)
        std::memcpy(&image.pixels[std::size_t(y) * desc.Width], surface.bits() + std::size_t(y) * surface.pitch(),
                    desc.Width * 4);
    image_ = std::move(image);

    SDL_Cursor* previous = sdl_cursor_;
    sdl_cursor_ = make_sdl_cursor(image_);
    if (pointer_state().shown == this) {
        pointer_state().shown_image = sdl_cursor_;
        apply_pointer();
    }
    // Freed once the pointer no longer shows it.
    if (previous)
        SDL_FreeCursor(previous);
    return S_OK;
}

BOOL device_cursor_t::show(BOOL visible)
{
    const BOOL before = visible_;
    visible_ = visible != 0;
    auto& state = pointer_state();
    if (visible_) {
        state.shown = this;
        state.shown_image = sdl_cursor_;
    } else if (state.shown == this) {
        state.shown = nullptr;
        state.shown_image = nullptr;
    }
    apply_pointer();
    return before;
}

bool device_cursor_t::on_screen() const
{
    return sdl_cursor_ && pointer_state().shown == this && SDL_GetCursor() == sdl_cursor_ &&
           SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void show_system_arrow(bool show)
{
    pointer_state().arrow = show;
    apply_pointer();
}

} // namespace orvane::platform::d3d9
