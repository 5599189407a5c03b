// The glare composite: a dimmed scene with the shrunk glare image added around it, zoomed out
// from the frame or streaked toward each direction.
#include "scene/field/field_glare.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::scene {

namespace {

D3DCOLOR opaque_grey(float intensity)
{
    const DWORD level = DWORD(std::clamp(intensity, 0.0f, 1.0f) * 255.0f + 0.5f);
    return 0xFF000000 | level << 16 | level << 8 | level;
}

void draw(D3DTexture* texture, const float_rect_t& dest, const float* source, D3DCOLOR colour)
{
    D3DTexture::Draw(texture, dest.data(), source, colour, 0);
}

} // namespace

int glare_rectangles_t::count() const
{
    if (steps <= 0)
        return 0;
    return directions < 2 ? steps : directions * steps;
}

float_rect_t glare_rectangles_t::operator[](int index) const
{
    const int k = index % steps + 1;
    if (directions < 2) {
        const float grow = float(k) / float(steps) * length;
        const float dx = grow * width / 2, dy = grow * height / 2;
        return {frame[0] - dx, frame[1] - dy, frame[2] + dx, frame[3] + dy};
    }
    const int j = index / steps;
    const float angle = 2 * std::numbers::pi_v<float> / float(directions) * (float(j) + 0.5f);
    const float reach = float(k) / float(steps) * length;
    const float dx = reach * width * std::cos(angle), dy = reach * height * std::sin(angle);
    float_rect_t rect = frame;
    (dx < 0 ? rect[0] : rect[2]) += dx;
    (dy < 0 ? rect[1] : rect[3]) += dy;
    return rect;
}

void ComposeFieldGlare(D3DTexture* target, const RECT& frame, const core::SFieldSetting* setting)
{
    const SFieldRenderState& state = field_render_state();
    D3DTexture* scene = state.textures[SFieldRenderState::scene];
    D3DTexture* glare = state.textures[SFieldRenderState::glare];
    D3DApp* app = D3D_GetApp();
    if (!scene || !app || !app->device)
        return;
    IDirect3DDevice9& device = *app->device;
    device.SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device.SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    const std::pair<D3DRENDERSTATETYPE, DWORD> states[] = {
        {D3DRS_ALPHATESTENABLE, FALSE}, {D3DRS_ALPHABLENDENABLE, FALSE}, {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO}, {D3DRS_FOGENABLE, FALSE},        {D3DRS_LIGHTING, FALSE},
        {D3DRS_SPECULARENABLE, FALSE},    {D3DRS_ZENABLE, D3DZB_FALSE},    {D3DRS_ZWRITEENABLE, FALSE}};
    for (const auto& [render_state, value] : states)
        device.SetRenderState(render_state, value);

    const float_rect_t area{float(frame.left), float(frame.top), float(frame.right), float(frame.bottom)};
    if (glare) {
        D3D_SetRenderTarget(glare);
        draw(scene, {0, 0, float(glare->tex_width), float(glare->tex_height)}, area.data(), 0xFFFFFFFF);
    }
    D3D_SetRenderTarget(target);
    const D3DVIEWPORT9 viewport{DWORD(frame.left), DWORD(frame.top), DWORD(frame.right - frame.left),
                                DWORD(frame.bottom - frame.top), 0.0f, 1.0f};
    D3D_SetViewport(&viewport);
    if (!glare) {
        draw(scene, area, area.data(), 0xFFFFFFFF);
    } else {
        draw(scene, area, area.data(), 0xFFD9D9D9);
        device.SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        device.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        const core::SFieldSetting none;
        const core::SFieldSetting& glare_setting = setting ? *setting : none;
        const int directions = glare_setting.glare_directions, steps = glare_setting.glare_steps;
        const float share = directions < 2 ? float(steps) : float(directions) * float(steps);
        const D3DCOLOR grey = opaque_grey(share > 0 ? glare_setting.glare_intensity / share : 0);
        const glare_rectangles_t rectangles{area,
                                            directions,
                                            steps,
                                            glare_setting.glare_length,
                                            float(app->present_params.BackBufferWidth),
                                            float(app->present_params.BackBufferHeight)};
        for (int i = 0; i < rectangles.count(); ++i)
            draw(glare, rectangles[i], nullptr, grey);
        device.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        if (glare_setting.glare_alpha > 0) {
            const DWORD alpha = DWORD(std::clamp(glare_setting.glare_alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
            draw(scene, area, area.data(), alpha << 24 | 0xFFFFFF);
        }
    }
    device.SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    device.SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
}

} // namespace orvane::scene
