// A sprite's current frame drawn flat on the screen: every cell of that frame, mirrored, scaled
// and turned as the sprite and the cell ask.
#include "scene/sprite/sprite.h"
#include "scene/sprite/sprite_turn.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/draw/screen_vertex.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/settings/settings.h"

#include <algorithm>
#include <climits>

namespace orvane::scene {

namespace {

void set_blend_factors(IDirect3DDevice9& device, int mode)
{
    DWORD source = D3DBLEND_SRCALPHA, destination = D3DBLEND_INVSRCALPHA;
    if (mode == 2) {
        destination = D3DBLEND_ONE;
    } else if (mode == 3) {
        source = D3DBLEND_ZERO;
        destination = D3DBLEND_INVSRCCOLOR;
    } else if (mode == 4) {
        source = D3DBLEND_ZERO;
        destination = D3DBLEND_INVDESTCOLOR;
    }
    device.SetRenderState(D3DRS_SRCBLEND, source);
    device.SetRenderState(D3DRS_DESTBLEND, destination);
}

} // namespace

void ISprite::Draw(bool set_blend)
{
    rect = RECT{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    IDirect3DDevice9* device = D3D_GetDevice();
    const float depth = (flags & flag_own_depth) ? z : 0.0f;
    const bool mirror_x = (flags & flag_mirror_x) != 0, mirror_y = (flags & flag_mirror_y) != 0;
    bool centre_fixed = false;
    float centre_x = 0, centre_y = 0;
    if (data) {
        for (const sprite_cell_t& c : data->cells) {
            if (std::int32_t(c.id) != cell || c.texture >= data->textures.size())
                continue;
            D3DTexture* texture = data->textures[c.texture];
            if (device && set_blend) {
                const int own = data->texture_blends[c.texture];
                set_blend_factors(*device, blend != 5 && own != 2 && own != 3 ? blend : own);
            }
            const float w = float(c.right - c.left), h = float(c.bottom - c.top);
            float src_l = float(c.left), src_r = float(c.right), src_t = float(c.top), src_b = float(c.bottom);
            float ox = float(c.offset_x), oy = float(c.offset_y);
            if (mirror_x) {
                std::swap(src_l, src_r);
                ox = -(w + ox);
            }
            if (mirror_y) {
                std::swap(src_t, src_b);
                oy = -(h + oy);
            }
            const float edges[4] = {ox * scale[0], oy * scale[1], (ox + w) * scale[0], (oy + h) * scale[1]};
            float dest[4];
            for (int k = 0; k < 4; ++k) {
                const float origin = k % 2 == 0 ? x : y;
                dest[k] = (flags & flag_exact_position) ? origin + edges[k] : std::trunc(origin) + std::trunc(edges[k]);
            }
            rect.left = std::min(rect.left, LONG(dest[0]));
            rect.top = std::min(rect.top, LONG(dest[1]));
            rect.right = std::max(rect.right, LONG(dest[2]));
            rect.bottom = std::max(rect.bottom, LONG(dest[3]));
            if (!device)
                continue; // the bounds hold without a device; nothing is drawn
            if (filter != 0) {
                device->SetSamplerState(0, D3DSAMP_MINFILTER, DWORD(filter));
                device->SetSamplerState(0, D3DSAMP_MAGFILTER, DWORD(filter));
            }
            DWORD kept_mip = D3DTEXF_NONE;
            device->GetSamplerState(0, D3DSAMP_MIPFILTER, &kept_mip);
            const bool mip = settings.mip_map != 0 && filter > 1;
            device->SetSamplerState(0, D3DSAMP_MIPFILTER,
                                    mip ? ((flags & flag_point_mip) ? D3DTEXF_POINT : D3DTEXF_LINEAR) : D3DTEXF_NONE);
            if (rotation != 0 && !centre_fixed) {
                centre_fixed = true;
                centre_x = x;
                centre_y = std::isnan(rotation_centre_y) ? (dest[1] + dest[3]) / 2
                                                         : y + (mirror_y ? rotation_centre_y : -rotation_centre_y) * scale[1];
            }
            const bool cell_turned = c.rotation[0] != 0 || c.rotation[1] != 0 || c.rotation[2] != 0;
            if (rotation != 0 || cell_turned) {
                const D3DTexture& t = *texture;
                TVertex quad[4] = {{dest[0], dest[1], depth, 1, color, t.u(src_l), t.v(src_t)},
                                   {dest[2], dest[1], depth, 1, color, t.u(src_r), t.v(src_t)},
                                   {dest[0], dest[3], depth, 1, color, t.u(src_l), t.v(src_b)},
                                   {dest[2], dest[3], depth, 1, color, t.u(src_r), t.v(src_b)}};
                if (cell_turned)
                    turn_cell(quad, cell_turn_angles(c, mirror_x, mirror_y));
                if (rotation != 0)
                    turn_about(quad, centre_x, centre_y, rotation);
                D3DTexture::DrawPrimitive(texture, D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1, quad, sizeof(TVertex));
            } else {
                float& layer_depth = D3D_Depth2D();
                const float kept_depth = layer_depth;
                layer_depth = depth;
                const float source[4] = {src_l, src_t, src_r, src_b};
                D3DTexture::Draw(texture, dest, source, color, 0);
                layer_depth = kept_depth;
            }
            device->SetSamplerState(0, D3DSAMP_MIPFILTER, kept_mip);
        }
    }
    drawn = true;
}

} // namespace orvane::scene
