#include "ui/menu2/screen_draw.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"

#include <algorithm>
#include <cmath>

namespace orvane::menu2 {
namespace {

struct colour_vertex_t {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

struct texture_vertex_t {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};

constexpr DWORD colour_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;
constexpr DWORD texture_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

float depth() { return D3D_Depth2D(); }

} // namespace

IDirect3DDevice9* draw_device() { return D3D_GetDevice(); }

D3DCOLOR with_opacity(D3DCOLOR colour, double opacity)
{
    const double clamped = std::clamp(opacity, 0.0, 1.0);
    const auto alpha = static_cast<DWORD>(static_cast<double>(colour >> 24) * clamped);
    return (alpha << 24) | (colour & 0xFFFFFF);
}

placement_t placement_t::of(const graphic::context_t& context)
{
    if (!context.transform)
        return {};
    const D3DXMATRIXA16& m = *context.transform;
    return {m(0, 0), m(1, 1), m(3, 0), m(3, 1)};
}

placement_t placement_t::layout()
{
    constexpr float layout_width = 1280, layout_height = 720;
    const core::view_rect_t& view = core::view_rect();
    if (view.right <= view.left || view.bottom <= view.top)
        return {};
    return {static_cast<float>(view.right - view.left) / layout_width,
            static_cast<float>(view.bottom - view.top) / layout_height, static_cast<float>(view.left),
            static_cast<float>(view.top)};
}

frect_t placement_t::apply(const frect_t& rect) const
{
    return {rect.left * scale_x + offset_x, rect.top * scale_y + offset_y, rect.right * scale_x + offset_x,
            rect.bottom * scale_y + offset_y};
}

void state_scope_t::texture(IDirect3DBaseTexture9* texture)
{
    if (!texture_saved_) {
        stack_.unbind_texture(0);
        texture_saved_ = true;
    }
    device_->SetTexture(0, texture);
}

void state_scope_t::fvf(DWORD fvf)
{
    if (!fvf_saved_) {
        stack_.fvf(fvf);
        fvf_saved_ = true;
    } else {
        device_->SetFVF(fvf);
    }
}

void state_scope_t::begin_2d(bool point_filter)
{
    render(D3DRS_ZENABLE, 0);
    render(D3DRS_ZWRITEENABLE, 0);
    render(D3DRS_FOGENABLE, 0);
    render(D3DRS_LIGHTING, 0);
    render(D3DRS_CULLMODE, D3DCULL_NONE);
    render(D3DRS_ALPHATESTENABLE, 0);
    render(D3DRS_ALPHABLENDENABLE, 1);
    render(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    render(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    render(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    const DWORD filter = point_filter ? D3DTEXF_POINT : D3DTEXF_LINEAR;
    sampler(D3DSAMP_MINFILTER, filter);
    sampler(D3DSAMP_MAGFILTER, filter);
    sampler(D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    sampler(D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    sampler(D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    stage(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    stage(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    stage(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    stage(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    stage(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    stage(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    stage(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    stage(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void fill_rect(state_scope_t& scope, const frect_t& rect, D3DCOLOR colour)
{
    fill_shaded_rect(scope, rect, {colour, colour, colour, colour});
}

void fill_shaded_rect(state_scope_t& scope, const frect_t& rect, const D3DCOLOR (&corners)[4])
{
    const float z = depth();
    const colour_vertex_t quad[4] = {{rect.left, rect.top, z, 1, corners[0]},
                                     {rect.right, rect.top, z, 1, corners[1]},
                                     {rect.left, rect.bottom, z, 1, corners[2]},
                                     {rect.right, rect.bottom, z, 1, corners[3]}};
    scope.texture(nullptr);
    scope.fvf(colour_fvf);
    scope.device()->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(colour_vertex_t));
}

void draw_texture(state_scope_t& scope, IDirect3DBaseTexture9* texture, const frect_t& rect, const frect_t& source,
                  D3DCOLOR colour)
{
    // Texel centres sit on pixel centres, so an unscaled image maps one to one.
    const float l = rect.left - 0.5f, t = rect.top - 0.5f, r = rect.right - 0.5f, b = rect.bottom - 0.5f;
    const float z = depth();
    const texture_vertex_t quad[4] = {{l, t, z, 1, colour, source.left, source.top},
                                      {r, t, z, 1, colour, source.right, source.top},
                                      {l, b, z, 1, colour, source.left, source.bottom},
                                      {r, b, z, 1, colour, source.right, source.bottom}};
    scope.texture(texture);
    scope.fvf(texture_fvf);
    scope.device()->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(texture_vertex_t));
}

} // namespace orvane::menu2
