// The landscape background: the ground plane at the form's height, from the horizon down to the
// rectangle's bottom, fading into the fog toward the horizon.
#include "core/layer3d_ports.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orvane::scene {

namespace {

struct ground_vertex_t {
    float x, y, z, rhw;
    D3DCOLOR diffuse, specular;
    float u, v;
};
constexpr DWORD ground_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX1;

float float_state(IDirect3DDevice9& device, D3DRENDERSTATETYPE state)
{
    DWORD bits = 0;
    device.GetRenderState(state, &bits);
    return std::bit_cast<float>(std::uint32_t(bits));
}

// How much of the colour is left at view depth z in the effect view's fog (1 without fog).
float fog_factor(const core::effect_fog_t& fog, float z)
{
    if (!fog.fogOn)
        return 1;
    switch (fog.fogMode) {
    case D3DFOG_LINEAR:
        return fog.fogEnd != fog.fogDensityOrStart ? (fog.fogEnd - z) / (fog.fogEnd - fog.fogDensityOrStart) : 1.0f;
    case D3DFOG_EXP: return 1 / std::exp(fog.fogDensityOrStart * z);
    case D3DFOG_EXP2: return 1 / std::exp((fog.fogDensityOrStart * z) * (fog.fogDensityOrStart * z));
    default: return 1;
    }
}

} // namespace

int DrawLandscapeBackground(const RECT& rect, D3DTexture* image, D3DCOLOR colour, const core::SFieldSetting& setting)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device || rect.right <= rect.left || rect.bottom <= rect.top)
        return 0;
    IDirect3DDevice9& device = *app->device;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3D_SetTransform(D3DTS_WORLD, &identity);
    const float ground = setting.bg_form_value;
    D3DXVECTOR3 ahead(app->look_at.x - app->eye.x, 0, app->look_at.z - app->eye.z);
    if (D3DXVec3LengthSq(&ahead) <= 0)
        return 0;
    D3DXVec3Normalize(&ahead, &ahead);
    // Without fog the ground ends where the view does: the point at an infinite distance would
    // project to no number.
    DWORD fog_on = FALSE;
    device.GetRenderState(D3DRS_FOGENABLE, &fog_on);
    const float far_distance = fog_on ? float_state(device, D3DRS_FOGEND) : app->far_z;
    const D3DXVECTOR3 horizon(app->look_at.x + far_distance * ahead.x, ground, app->look_at.z + far_distance * ahead.z);
    const D3DXMATRIX view_projection = app->view * app->projection;
    D3DXVECTOR4 projected;
    D3DXVec3Transform(&projected, &horizon, &view_projection);
    const float height = float(rect.bottom - rect.top);
    float top = float(rect.top);
    if (projected.w > 0) {
        const float row = (1 - projected.y / projected.w) * (height / 2) + float(rect.top);
        if (row >= float(rect.bottom))
            return 0;
        top = std::max(top, row);
    }

    const RECT size{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    const core::effect_fog_t fog = core::effect_port().read_effect_fog();
    ground_vertex_t quad[4];
    const float xs[2] = {float(rect.left), float(rect.right)}, ys[2] = {top, float(rect.bottom)};
    for (int i = 0; i < 4; ++i) {
        const float x = xs[i % 2], y = ys[i / 2];
        D3DXVECTOR3 origin, direction;
        if (!ScreenToRay(x - float(rect.left), y - float(rect.top), &size, &origin, &direction) || direction.y >= 0)
            return 0;
        const float t = (ground - origin.y) / direction.y;
        if (!(t > 0) || !std::isfinite(t))
            return 0;
        const D3DXVECTOR3 point = origin + direction * t;
        D3DXVECTOR4 seen, clip;
        D3DXVec3Transform(&seen, &point, &app->view);
        D3DXVec3Transform(&clip, &point, &view_projection);
        const float alpha = float((colour >> 24) & 0xFF) / 255.0f;
        const float faded = fog.fogOn ? std::clamp(fog_factor(fog, seen.z), 0.0f, 1.0f) : alpha;
        const D3DCOLOR vertex_colour = (colour & 0xFFFFFF) | D3DCOLOR(faded * 255.0f + 0.5f) << 24;
        quad[i] = {x - 0.5f,
                   y - 0.5f,
                   std::clamp(clip.z / clip.w, 0.0f, 1.0f),
                   1 / clip.w,
                   vertex_colour,
                   0,
                   point.x / setting.bg_scale_u,
                   -point.z / setting.bg_scale_v};
    }
    D3DTexture::DrawPrimitive(image, ground_fvf, quad, sizeof(ground_vertex_t));
    return 1;
}

} // namespace orvane::scene
