#include "effect/lightning/ribbon.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"

#include <algorithm>

void project_ribbon(const EffectView& view, const D3DXVECTOR3* points, std::size_t count, ribbon_point_t* out)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i].behind = !project_to_screen(view, view.viewProj, points[i], out[i].screen);
}

D3DXVECTOR3 ribbon_direction(const ribbon_point_t* points, std::size_t i, std::size_t last)
{
    const screen_point_t& before = points[i == 0 ? 0 : i - 1].screen;
    const screen_point_t& after = points[std::min(i + 1, last)].screen;
    D3DXVECTOR3 d(after.x - before.x, after.y - before.y, after.z - before.z);
    D3DXVec3Normalize(&d, &d);
    return d;
}

void write_ribbon_pair(const screen_point_t& point, const D3DXVECTOR3& d, float h, std::uint32_t colour,
                       std::uint32_t specular, float uLeft, float uRight, float v, BillboardVertex* out)
{
    out[0] = {point.x - h * d.y, point.y + h * d.x, point.z, point.rhw, colour, specular, uLeft, v};
    out[1] = {point.x + h * d.y, point.y - h * d.x, point.z, point.rhw, colour, specular, uRight, v};
}

void draw_ribbon_strip(const BillboardVertex* vertices, std::size_t points)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (device && points >= 2)
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, UINT(2 * points - 2), vertices, sizeof(BillboardVertex));
}

void begin_ribbon(D3DTexture* texture)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    if (const HRESULT result = device->SetTexture(0, texture ? texture->texture : nullptr); FAILED(result))
        orvane::d3d::log_failure("D3D_SetTexture", result);
    device->SetFVF(billboard_fvf);
}
