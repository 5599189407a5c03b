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

void DrawBokeh(std::shared_ptr<CVirtual>& holder, const RECT& rect, float opacity)
{
    IDirect3DDevice9* device = draw_device();
    if (!device || rect.right <= rect.left || rect.bottom <= rect.top || !(opacity > 0))
        return;
    auto* bokeh = dynamic_cast<bokeh_t*>(holder.get());
    if (!bokeh) {
        holder = std::make_shared<bokeh_t>();
        bokeh = static_cast<bokeh_t*>(holder.get());
    }
    if (!bokeh->capture(device, rect))
        return;
    state_scope_t scope(device);
    scope.begin_2d(false);
    const frect_t area{static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
                       static_cast<float>(rect.bottom)};
    for (const tap_t& tap : taps) {
        const float du = tap.dx / static_cast<float>(bokeh->width());
        const float dv = tap.dy / static_cast<float>(bokeh->height());
        const auto alpha = static_cast<DWORD>(std::clamp(std::lround(tap.alpha * opacity), 0L, 255L));
        draw_texture(scope, bokeh->texture(), area, {du, dv, 1 + du, 1 + dv}, (alpha << 24) | 0xFFFFFF);
    }
}

} // namespace orvane::menu2
