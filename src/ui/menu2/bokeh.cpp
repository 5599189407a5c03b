#include "ui/menu2/bokeh.h"

#include "ui/menu2/screen_draw.h"

#include <algorithm>
#include <cmath>

namespace orvane::menu2 {
namespace {

// Offsets (in copy texels) and alphas of the taps: each tap averages into what the ones before
// it left, so together they weigh equally.
struct tap_t {
    float dx, dy;
    int alpha;
};
constexpr tap_t taps[] = {{-0.5f, -0.5f, 255}, {0.5f, -0.5f, 128}, {-0.5f, 0.5f, 85}, {0.5f, 0.5f, 64}};

} // namespace

bokeh_t::~bokeh_t()
{
    if (texture_)
        texture_->Release();
    if (still)
        still->Release();
}

bool bokeh_t::capture(IDirect3DDevice9* device, const RECT& rect)
{
    const UINT w = static_cast<UINT>(std::max<LONG>((rect.right - rect.left) / bokeh_downsample, 1));
    const UINT h = static_cast<UINT>(std::max<LONG>((rect.bottom - rect.top) / bokeh_downsample, 1));
    if (!texture_ || w != width_ || h != height_) {
        if (texture_)
            texture_->Release();
        texture_ = nullptr;
        if (FAILED(device->CreateTexture(w, h, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture_,
                                         nullptr)))
            return false;
        width_ = w;
        height_ = h;
    }
    IDirect3DSurface9* target = nullptr;
    IDirect3DSurface9* copy = nullptr;
    bool copied = false;
    if (SUCCEEDED(device->GetRenderTarget(0, &target)) && SUCCEEDED(texture_->GetSurfaceLevel(0, &copy)))
        copied = SUCCEEDED(device->StretchRect(target, &rect, copy, nullptr, D3DTEXF_LINEAR));
    if (copy)
        copy->Release();
    if (target)
        target->Release();
    return copied;
}

namespace {

bokeh_t* bokeh_of(std::shared_ptr<CVirtual>& holder)
{
    auto* bokeh = dynamic_cast<bokeh_t*>(holder.get());
    if (!bokeh) {
        holder = std::make_shared<bokeh_t>();
        bokeh = static_cast<bokeh_t*>(holder.get());
    }
    return bokeh;
}

bool drawable(IDirect3DDevice9* device, const RECT& rect, float opacity)
{
    return device && rect.right > rect.left && rect.bottom > rect.top && opacity > 0;
}

// The taps of the captured copy over the area of the render target.
void draw_taps(IDirect3DDevice9* device, const bokeh_t& bokeh, const frect_t& area, float opacity)
{
    state_scope_t scope(device);
    scope.begin_2d(false);
    for (const tap_t& tap : taps) {
        const float du = tap.dx / static_cast<float>(bokeh.width());
        const float dv = tap.dy / static_cast<float>(bokeh.height());
        const auto alpha = static_cast<DWORD>(std::clamp(std::lround(tap.alpha * opacity), 0L, 255L));
        draw_texture(scope, bokeh.texture(), area, {du, dv, 1 + du, 1 + dv}, (alpha << 24) | 0xFFFFFF);
    }
}

// A plain copy between two surfaces of the render target's size and the still picture's.
bool copy_surface(IDirect3DDevice9* device, IDirect3DSurface9* from, const RECT* from_rect, IDirect3DSurface9* to,
                  const RECT* to_rect)
{
    return SUCCEEDED(device->StretchRect(from, from_rect, to, to_rect, D3DTEXF_POINT));
}

// The still picture made anew: the rectangle of the render target copied whole, the taps drawn
// over the copy as they would be over the screen. False when the device cannot.
bool make_still(IDirect3DDevice9* device, bokeh_t& bokeh, const RECT& rect, float opacity)
{
    const UINT w = UINT(rect.right - rect.left), h = UINT(rect.bottom - rect.top);
    if (bokeh.still)
        bokeh.still->Release();
    bokeh.still = nullptr;
    if (FAILED(device->CreateTexture(w, h, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &bokeh.still,
                                     nullptr))) {
        bokeh.still = nullptr;
        return false;
    }
    IDirect3DSurface9* target = nullptr;
    IDirect3DSurface9* still = nullptr;
    D3DVIEWPORT9 viewport{};
    bool made = SUCCEEDED(device->GetRenderTarget(0, &target)) && SUCCEEDED(device->GetViewport(&viewport)) &&
                SUCCEEDED(bokeh.still->GetSurfaceLevel(0, &still)) && copy_surface(device, target, &rect, still, nullptr) &&
                SUCCEEDED(device->SetRenderTarget(0, still));
    if (made) {
        draw_taps(device, bokeh, {0, 0, float(w), float(h)}, opacity);
        device->SetRenderTarget(0, target);
        device->SetViewport(&viewport);
    }
    if (still)
        still->Release();
    if (target)
        target->Release();
    bokeh.still_rect = rect;
    bokeh.still_opacity = opacity;
    return made;
}

frect_t float_rect(const RECT& rect)
{
    return {static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
            static_cast<float>(rect.bottom)};
}

} // namespace

void DrawBokeh(std::shared_ptr<CVirtual>& holder, const RECT& rect, float opacity)
{
    IDirect3DDevice9* device = draw_device();
    if (!drawable(device, rect, opacity))
        return;
    bokeh_t* bokeh = bokeh_of(holder);
    if (bokeh->capture(device, rect))
        draw_taps(device, *bokeh, float_rect(rect), opacity);
}

void DrawStillBokeh(std::shared_ptr<CVirtual>& holder, const RECT& rect, float opacity)
{
    IDirect3DDevice9* device = draw_device();
    if (!drawable(device, rect, opacity))
        return;
    bokeh_t* bokeh = bokeh_of(holder);
    const bool kept = bokeh->still && bokeh->still_opacity == opacity && bokeh->still_rect.left == rect.left &&
                      bokeh->still_rect.top == rect.top && bokeh->still_rect.right == rect.right &&
                      bokeh->still_rect.bottom == rect.bottom;
    if (!kept && !(bokeh->capture(device, rect) && make_still(device, *bokeh, rect, opacity))) {
        DrawBokeh(holder, rect, opacity);
        return;
    }
    // Drawn as an unblended quad texel for pixel: a surface copy would wait for the screen's
    // drawing so far to be finished before copying.
    state_scope_t scope(device);
    scope.begin_2d(true);
    scope.render(D3DRS_ALPHABLENDENABLE, FALSE);
    draw_texture(scope, bokeh->still, float_rect(rect), {0, 0, 1, 1}, 0xFFFFFFFF);
}

} // namespace orvane::menu2
