// The mosaic of a colour layer: the screen under the layer's fill rectangle, copied into a
// texture of one texel per block and drawn back stretched.
#include "adv/layers/layer_draw_steps.h"
#include "adv/layers/scenario_layers.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"

#include <algorithm>
#include <cmath>

namespace orvane::adv {

namespace {

// The texture of one texel per block; the layer's quad becomes the texture's size.
void make_block_texture(CLayer& layer)
{
    const double block = double(layer.mosaicSize) * core::view_scale();
    const auto w = UINT(std::max(1.0, std::trunc(layer.fillWidth / block)));
    const auto h = UINT(std::max(1.0, std::trunc(layer.fillHeight / block)));
    if (FAILED(layer.CreateTexture(w, h, D3DFMT_X8R8G8B8)) && layer.texture) {
        layer.texture->Release();
        layer.texture = nullptr;
        layer.flags &= ~DWORD(D3DPlane::holds_texture | D3DPlane::render_target);
    }
    layer.flags |= D3DPlane::positions_changed | D3DPlane::replace_colour | D3DPlane::replace_alpha;
}

RECT fill_rect(const CLayer& layer)
{
    const LONG left = LONG(layer.position[0]), top = LONG(layer.position[1]);
    return {left, top, left + LONG(layer.fillWidth), top + LONG(layer.fillHeight)};
}

} // namespace

bool DrawMosaic(CLayer& layer)
{
    // Only a colour layer has a fill rectangle to show the screen through.
    if (layer.mosaicSize <= 1 || layer.fillWidth <= 0 || layer.fillHeight <= 0)
        return false;
    if (!layer.texture)
        make_block_texture(layer);
    const RECT area = fill_rect(layer);
    if (!layer.texture || !layer.texture->plain_texture() || FAILED(RecaptureBackBuffer(layer, &area, D3DTEXF_NONE))) {
        D3D_ColorFill(&area, 0xFFFFFFFF);
        return true;
    }
    const float scale_x = layer.scale[0], scale_y = layer.scale[1];
    layer.scale[0] *= layer.fillWidth / float(layer.texture->width);
    layer.scale[1] *= layer.fillHeight / float(layer.texture->height);
    layer.flags |= D3DPlane::positions_changed;
    layer.Draw(true);
    layer.scale[0] = scale_x;
    layer.scale[1] = scale_y;
    layer.flags |= D3DPlane::positions_changed;
    return true;
}

} // namespace orvane::adv
