#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/articulated/articulated.h"
#include "scene/articulated/render_preprocess.h"

#include <algorithm>
#include <cmath>

namespace orvane::articulated {

namespace {

constexpr std::uint16_t quad_indices[] = {2, 0, 1, 1, 3, 2};
// Four triangles about the centre vertex of a part bent by corner offsets.
constexpr std::uint16_t fan_indices[] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};

constexpr std::int32_t blend_depth_pass = -1, blend_mix = 1, blend_add = 2, blend_sub = 3, blend_mul = 4;

// The blend states of a blend code; the fifth code and unknown ones keep the states as they are.
void set_blend(IDirect3DDevice9& device, std::int32_t blend)
{
    const auto set = [&device](D3DRENDERSTATETYPE state, DWORD value) { device.SetRenderState(state, value); };
    switch (blend) {
    case blend_depth_pass:
    case blend_mix:
    case blend_add:
        set(D3DRS_SEPARATEALPHABLENDENABLE, FALSE);
        set(D3DRS_BLENDOP, D3DBLENDOP_ADD);
        set(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        set(D3DRS_DESTBLEND, blend == blend_add ? D3DBLEND_ONE : D3DBLEND_INVSRCALPHA);
        break;
    case blend_sub:
        set(D3DRS_SEPARATEALPHABLENDENABLE, TRUE);
        set(D3DRS_BLENDOP, D3DBLENDOP_REVSUBTRACT);
        set(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        set(D3DRS_DESTBLEND, D3DBLEND_ONE);
        set(D3DRS_BLENDOPALPHA, D3DBLENDOP_REVSUBTRACT);
        set(D3DRS_SRCBLENDALPHA, D3DBLEND_ZERO);
        set(D3DRS_DESTBLENDALPHA, D3DBLEND_DESTALPHA);
        break;
    case blend_mul:
        set(D3DRS_SEPARATEALPHABLENDENABLE, TRUE);
        set(D3DRS_BLENDOP, D3DBLENDOP_ADD);
        set(D3DRS_SRCBLEND, D3DBLEND_ZERO);
        set(D3DRS_DESTBLEND, D3DBLEND_SRCCOLOR);
        set(D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD);
        set(D3DRS_SRCBLENDALPHA, D3DBLEND_INVSRCALPHA);
        set(D3DRS_DESTBLENDALPHA, D3DBLEND_ONE);
        break;
    default:
        break;
    }
}

// A multiplied part's clear texels must multiply by white: stage 1 fades the colour towards
// the texture factor (white) as the alpha falls.
void set_mul_stage(IDirect3DDevice9& device, bool mul, DWORD stage0_result_arg)
{
    if (!mul) {
        device.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        device.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        return;
    }
    device.SetTextureStageState(1, D3DTSS_RESULTARG, stage0_result_arg);
    device.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_BLENDCURRENTALPHA);
    device.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    device.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    device.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_CURRENT);
    device.SetTextureStageState(2, D3DTSS_COLOROP, D3DTOP_DISABLE);
    device.SetTextureStageState(2, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    device.SetRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFF);
}

DWORD address_of(std::int32_t wrap_mode)
{
    if (wrap_mode == SsCellMap::wrap_clamp)
        return D3DTADDRESS_CLAMP;
    return wrap_mode == SsCellMap::wrap_mirror ? D3DTADDRESS_MIRROR : D3DTADDRESS_WRAP;
}

// The depth test of the stamping pass: strict, so a part stamps only where no nearer one did.
DWORD strict_depth_function(const detail::SDeviceState& state)
{
    const std::optional<DWORD> captured = state.captured(D3DRS_ZFUNC);
    if (!captured || *captured == D3DCMP_LESSEQUAL)
        return D3DCMP_LESS;
    return *captured == D3DCMP_GREATEREQUAL ? D3DCMP_GREATER : *captured;
}

} // namespace

void CArticulated::Render(CRenderPreprocess& preprocess, const std::vector<std::int32_t>& filter)
{
    IDirect3DDevice9* device = preprocess.device();
    const bool shown = parts_.visible && parts_.alpha > 0 && (parts_.colour >> 24) > 0;
    if (!device || !shown || !animation_)
        return;
    if (!std::isnan(parts_.ground_height) && parts_.camera_counter != CameraGeneration()) {
        parts_.camera_counter = CameraGeneration();
        parts_.vertices_dirty = true;
    }
    SViewCapture now;
    const SViewCapture* camera = preprocess.camera;
    if (transform_.mode_3d) {
        if (!camera) {
            now.Capture();
            camera = &now;
        }
        transform_.Place3D(*camera);
    }
    if (transform_.position.z < 0 || transform_.position.z > 1)
        return;
    Prepare(camera);

    const detail::SDeviceState& state = preprocess.state;
    preprocess.PrepareDraw();
    device->SetRenderState(D3DRS_ZFUNC, strict_depth_function(state));
    device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
    device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE);
    state.SetRenderState(D3DRS_ALPHAREF, 0);
    state.SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    state.SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    state.SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
    for (auto part = parts_.draw_list.rbegin(); part != parts_.draw_list.rend(); ++part)
        if ((*part)->part->type == SsPart::type_normal)
            RenderPart(preprocess, filter, **part, render_depth);

    device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
    device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    state.SetRenderState(D3DRS_COLORWRITEENABLE, 0xF);
    for (detail::SPartState* part : parts_.draw_list)
        if (part->part->type == SsPart::type_normal)
            RenderPart(preprocess, filter, *part, render_colour);
}

void CArticulated::RenderPart(CRenderPreprocess& preprocess, const std::vector<std::int32_t>& filter,
                              detail::SPartState& part, int mode)
{
    const SsCellMap* map = part.cell_map;
    if (!map)
        return;
    if (!filter.empty() && !std::binary_search(filter.begin(), filter.end(), part.blend_code))
        return;
    IDirect3DDevice9& device = *preprocess.device();

    const std::int32_t blend = (mode & render_colour) ? part.blend_code : blend_depth_pass;
    if (blend != preprocess.current_blend) {
        preprocess.current_blend = blend;
        if (blend != 0) {
            set_blend(device, blend);
            const std::int32_t mul = blend == blend_mul ? 1 : 0;
            if (mul != preprocess.mul_stage) {
                preprocess.mul_stage = mul;
                set_mul_stage(device, mul != 0, preprocess.stage0_result_arg);
            }
        }
    }

    const auto address = std::int32_t(address_of(map->wrap_mode));
    if (address != preprocess.address_mode) {
        preprocess.address_mode = address;
        device.SetSamplerState(0, D3DSAMP_ADDRESSU, DWORD(address));
        device.SetSamplerState(0, D3DSAMP_ADDRESSV, DWORD(address));
    }
    const bool linear = map->override_texture_settings && map->filter_mode == SsCellMap::filter_linear;
    const DWORD mag = linear ? DWORD(D3DTEXF_LINEAR) : preprocess.default_mag_filter;
    const DWORD min = linear ? DWORD(D3DTEXF_LINEAR) : preprocess.default_min_filter;
    if (mag != preprocess.current_mag_filter || min != preprocess.current_min_filter) {
        preprocess.current_mag_filter = mag;
        preprocess.current_min_filter = min;
        device.SetSamplerState(0, D3DSAMP_MAGFILTER, mag);
        device.SetSamplerState(0, D3DSAMP_MINFILTER, min);
    }
    const std::size_t count = part.vertex_count();
    if ((mag < D3DTEXF_LINEAR || min < D3DTEXF_LINEAR) && (mode & render_depth)) {
        // Texels land on whole pixels when sampled without filtering.
        for (std::size_t i = 0; i < count; ++i) {
            part.vertices[i].x = std::trunc(part.vertices[i].x + 0.5f) - 0.5f;
            part.vertices[i].y = std::trunc(part.vertices[i].y + 0.5f) - 0.5f;
        }
    }

    IDirect3DBaseTexture9* texture = map->texture ? map->texture->texture : nullptr;
    if (const HRESULT bound = device.SetTexture(0, texture); FAILED(bound))
        d3d::log_failure("D3D_SetTexture", bound);

    const bool fan = count == 5;
    const auto draw = [&] {
        device.DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(count), fan ? 4 : 2,
                                      fan ? fan_indices : quad_indices, D3DFMT_INDEX16, part.vertices.data(),
                                      sizeof(TVertex));
    };
    DWORD z_write = FALSE;
    if (preprocess.alpha_reference == 0 || FAILED(device.GetRenderState(D3DRS_ZWRITEENABLE, &z_write)) || !z_write) {
        draw();
        return;
    }
    // Nearly opaque texels write depth; the rest are drawn without it.
    DWORD reference = 0, function = D3DCMP_ALWAYS;
    device.GetRenderState(D3DRS_ALPHAREF, &reference);
    device.GetRenderState(D3DRS_ALPHAFUNC, &function);
    device.SetRenderState(D3DRS_ALPHAREF, preprocess.alpha_reference);
    draw();
    device.SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device.SetRenderState(D3DRS_ALPHAFUNC, 9 - function);
    draw();
    device.SetRenderState(D3DRS_ALPHAFUNC, function);
    device.SetRenderState(D3DRS_ALPHAREF, reference);
    device.SetRenderState(D3DRS_ZWRITEENABLE, z_write);
}

} // namespace orvane::articulated
