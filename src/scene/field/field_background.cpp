// The field's background image: flat, wrapped around the view like a pipe or a sphere, or a
// ground plane reaching to the horizon.
#include "scene/field/field_background.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/draw/screen_vertex.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace orvane::scene {

namespace {

constexpr float two_pi = 2 * std::numbers::pi_v<float>;

DWORD channel_byte(float value) { return DWORD(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void address(IDirect3DDevice9& device, DWORD u, DWORD v)
{
    device.SetSamplerState(0, D3DSAMP_ADDRESSU, u);
    device.SetSamplerState(0, D3DSAMP_ADDRESSV, v);
}

// A quad over the rectangle (corners half a pixel up and left) with texture coordinates from
// (u0, v0) to (u1, v1).
void screen_quad(D3DTexture& image, const RECT& rect, float u0, float v0, float u1, float v1, D3DCOLOR colour)
{
    const float l = float(rect.left) - 0.5f, t = float(rect.top) - 0.5f;
    const float r = float(rect.right) - 0.5f, b = float(rect.bottom) - 0.5f;
    const float z = D3D_Depth2D();
    const TVertex quad[4] = {
        {l, t, z, 1, colour, u0, v0}, {r, t, z, 1, colour, u1, v0}, {l, b, z, 1, colour, u0, v1}, {r, b, z, 1, colour, u1, v1}};
    D3DTexture::DrawPrimitive(&image, TVERTEX_FVF, quad, sizeof(TVertex));
}

float used_share(UINT used, UINT texture) { return texture ? float(used) / float(texture) : 1.0f; }

void pipe(D3DTexture& image, D3DCOLOR colour, const core::SFieldSetting& setting, const RECT& rect, const D3DApp& app)
{
    const float yaw = std::atan2(app.look_at.x - app.eye.x, app.look_at.z - app.eye.z);
    const float r = used_share(image.width, image.tex_width) * setting.bg_scale_u;
    const float u0 = yaw / two_pi * r;
    const float fov = setting.perspective[graphic::_FLDPERS::fov];
    screen_quad(image, rect, u0, 0, u0 + fov / two_pi * r, 1, colour);
}

void sphere(D3DTexture& image, D3DCOLOR colour, const core::SFieldSetting& setting, const RECT& rect,
            const D3DApp& app)
{
    const D3DXVECTOR3 d = app.look_at - app.eye;
    const float length = D3DXVec3Length(&d);
    const float yaw = std::atan2(d.x, d.z);
    const float pitch = length > 0 ? std::asin(std::clamp(-d.y / length, -1.0f, 1.0f)) : 0.0f;
    const float ru = used_share(image.width, image.tex_width) * setting.bg_scale_u;
    const float rv = used_share(image.height, image.tex_height) * setting.bg_scale_v;
    const float f = setting.perspective[graphic::_FLDPERS::fov] / two_pi;
    const float u = yaw / two_pi * ru;
    const float c = (pitch / (std::numbers::pi_v<float> / 2) + 1) * 0.5f * rv;
    const float h = f * setting.perspective[graphic::_FLDPERS::aspect] * rv;
    screen_quad(image, rect, u - ru * f, c - h, u + ru * f, c + h, colour);
}

} // namespace

D3DCOLOR FieldColourOf(const D3DCOLORVALUE& colour)
{
    return channel_byte(colour.a) << 24 | channel_byte(colour.r) << 16 | channel_byte(colour.g) << 8 |
           channel_byte(colour.b);
}

D3DCOLOR FieldBackgroundColour(const core::SFieldSetting& setting, D3DCOLOR fallback)
{
    const D3DCOLOR colour = setting.bg_color != 0 ? setting.bg_color : fallback;
    if (setting.brightness == 1.0f)
        return colour;
    const auto scaled = [&](int shift) {
        return channel_byte(float((colour >> shift) & 0xFF) / 255.0f * setting.brightness) << shift;
    };
    return scaled(24) | scaled(16) | scaled(8) | scaled(0);
}

void DrawFieldBackground(D3DTexture& image, D3DCOLOR colour, const core::SFieldSetting& setting, const RECT& rect,
                         DWORD lighting, DWORD fog, background_place_t place)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return;
    IDirect3DDevice9& device = *app->device;
    const bool behind = place == background_place_t::behind_floor;
    const std::pair<D3DRENDERSTATETYPE, DWORD> states[] = {
        {D3DRS_ALPHABLENDENABLE, FALSE}, {D3DRS_ALPHATESTENABLE, FALSE}, {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO}, {D3DRS_LIGHTING, FALSE},       {D3DRS_FOGENABLE, FALSE},
        {D3DRS_ZENABLE, behind ? D3DZB_TRUE : D3DZB_FALSE}, {D3DRS_ZWRITEENABLE, FALSE}};
    // Behind the floor the scene pass goes on afterwards in the states it had: each one the draw
    // touches is kept and put back.
    graphic::state_stack_t kept;
    std::optional<graphic::viewport_keeper_t> viewport;
    std::optional<graphic::transform_keeper_t> world;
    if (behind) {
        for (const auto& entry : states)
            kept.render_state(entry.first, nullptr);
        for (const D3DSAMPLERSTATETYPE type : {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV})
            kept.sampler_state(0, type, nullptr);
        kept.unbind_texture(0);
        for (const auto& [stage, type, value] : field_texture_stages)
            kept.stage_state(stage, type, value);
        // Only where the depth buffer still holds its clear value: the floor drew nothing there.
        kept.render_state(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
        viewport.emplace();
        D3DVIEWPORT9 far_plane{};
        device.GetViewport(&far_plane);
        far_plane.MinZ = far_plane.MaxZ = 1.0f;
        device.SetViewport(&far_plane);
        world.emplace(D3DTS_WORLD);
    }
    for (const auto& [state, value] : states)
        device.SetRenderState(state, value);
    // The quads wind as the screen does: the cull mode a pass left (a mirrored view culls the
    // other side) must not take the background away.
    kept.render_state(D3DRS_CULLMODE, D3DCULL_NONE);
    switch (setting.bg_form) {
    case field_background::pipe:
        address(device, D3DTADDRESS_MIRROR, D3DTADDRESS_WRAP);
        pipe(image, colour, setting, rect, *app);
        break;
    case field_background::sphere:
        address(device, D3DTADDRESS_MIRROR, D3DTADDRESS_MIRROR);
        sphere(image, colour, setting, rect, *app);
        break;
    case field_background::landscape:
        address(device, D3DTADDRESS_MIRROR, D3DTADDRESS_MIRROR);
        device.SetRenderState(D3DRS_FOGENABLE, fog);
        DrawLandscapeBackground(rect, &image, colour, setting);
        break;
    default: {
        address(device, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP);
        const float dest[4] = {float(rect.left), float(rect.top), float(rect.right), float(rect.bottom)};
        const float source[4] = {0, 0, float(image.image_width) * setting.bg_scale_u,
                                 float(image.image_height) * setting.bg_scale_v};
        D3DTexture::Draw(&image, dest, source, colour, 0);
        break;
    }
    }
    address(device, D3DTADDRESS_WRAP, D3DTADDRESS_WRAP);
    device.SetRenderState(D3DRS_LIGHTING, lighting);
    device.SetRenderState(D3DRS_FOGENABLE, fog);
    device.SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device.SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    kept.end();
}

void DrawFieldBackgroundBehindFloor()
{
    std::optional<field_background_draw_t>& waiting = field_render_state().background_behind_floor;
    if (!waiting)
        return;
    const field_background_draw_t draw = *waiting;
    waiting.reset();
    DrawFieldBackground(*draw.image, draw.colour, *draw.setting, draw.rect, draw.lighting, draw.fog,
                        background_place_t::behind_floor);
}

} // namespace orvane::scene
