#include "effect/toolkit/screen_quad.h"

#include "effect/toolkit/effect_colour.h"

#include <cmath>

bool project_to_screen(const EffectView& view, const D3DXMATRIX& to_clip, const D3DXVECTOR3& position,
                       screen_point_t& out)
{
    D3DXVECTOR4 clip;
    D3DXVec3Transform(&clip, &position, &to_clip);
    out.w = clip.w;
    out.rhw = 1.0f / clip.w;
    out.x = (clip.x * out.rhw + view.offsetX) * view.halfWidth;
    out.y = (view.offsetY - clip.y * out.rhw) * view.halfHeight;
    out.z = clip.z * out.rhw;
    return clip.z >= 0;
}

void pivot_offsets(const D3DXVECTOR2& pivot, float hw, float hh, screen_quad_t& quad)
{
    quad.left = -(1 + pivot.x) * hw;
    quad.right = (1 - pivot.x) * hw;
    quad.top = -(1 + pivot.y) * hh;
    quad.bottom = (1 - pivot.y) * hh;
}

void write_screen_quad(const screen_quad_t& quad, BillboardVertex* out)
{
    const float dx[4] = {quad.left, quad.right, quad.left, quad.right};
    const float dy[4] = {quad.top, quad.top, quad.bottom, quad.bottom};
    const float u[4] = {quad.uv.x, quad.uv.z, quad.uv.x, quad.uv.z};
    const float v[4] = {quad.uv.y, quad.uv.y, quad.uv.w, quad.uv.w};
    const bool turned = quad.rotation != 0;
    const float c = turned ? std::cos(quad.rotation) : 1.0f;
    const float s = turned ? std::sin(quad.rotation) : 0.0f;
    for (int corner = 0; corner < 4; ++corner) {
        const float x = turned ? c * dx[corner] - s * dy[corner] : dx[corner];
        const float y = turned ? s * dx[corner] + c * dy[corner] : dy[corner];
        out[corner] = {quad.centre.x + x, quad.centre.y + y, quad.centre.z, quad.centre.rhw, quad.diffuse,
                       quad.specular, u[corner], v[corner]};
    }
}

std::uint32_t fog_specular(const EffectView& view, float w)
{
    return view.fog.fogOn ? FogFactor(view.fog, w, 0) : 0;
}
