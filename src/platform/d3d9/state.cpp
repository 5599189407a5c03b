#include "platform/d3d9/state.h"

#include <bit>
#include <utility>

namespace orvane::platform::d3d9 {

namespace {

constexpr DWORD float_bits(float value) { return std::bit_cast<DWORD>(value); }

// Every render state Direct3D 9 has, with its creation default. ZENABLE depends on the
// presentation parameters and is set apart.
constexpr std::pair<DWORD, DWORD> render_defaults[] = {
    {D3DRS_ZENABLE, D3DZB_FALSE},
    {D3DRS_FILLMODE, D3DFILL_SOLID},
    {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
    {D3DRS_ZWRITEENABLE, 1},
    {D3DRS_ALPHATESTENABLE, 0},
    {D3DRS_LASTPIXEL, 1},
    {D3DRS_SRCBLEND, D3DBLEND_ONE},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO},
    {D3DRS_CULLMODE, D3DCULL_CCW},
    {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
    {D3DRS_ALPHAREF, 0},
    {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
    {D3DRS_DITHERENABLE, 0},
    {D3DRS_ALPHABLENDENABLE, 0},
    {D3DRS_FOGENABLE, 0},
    {D3DRS_SPECULARENABLE, 0},
    {D3DRS_FOGCOLOR, 0},
    {D3DRS_FOGTABLEMODE, D3DFOG_NONE},
    {D3DRS_FOGSTART, float_bits(0.0f)},
    {D3DRS_FOGEND, float_bits(1.0f)},
    {D3DRS_FOGDENSITY, float_bits(1.0f)},
    {D3DRS_RANGEFOGENABLE, 0},
    {D3DRS_STENCILENABLE, 0},
    {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILPASS, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
    {D3DRS_STENCILREF, 0},
    {D3DRS_STENCILMASK, 0xFFFFFFFF},
    {D3DRS_STENCILWRITEMASK, 0xFFFFFFFF},
    {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
    {D3DRS_WRAP0 + 0, 0},
    {D3DRS_WRAP0 + 1, 0},
    {D3DRS_WRAP0 + 2, 0},
    {D3DRS_WRAP0 + 3, 0},
    {D3DRS_WRAP0 + 4, 0},
    {D3DRS_WRAP0 + 5, 0},
    {D3DRS_WRAP0 + 6, 0},
    {D3DRS_WRAP0 + 7, 0},
    {D3DRS_CLIPPING, 1},
    {D3DRS_LIGHTING, 1},
    {D3DRS_AMBIENT, 0},
    {D3DRS_FOGVERTEXMODE, D3DFOG_NONE},
    {D3DRS_COLORVERTEX, 1},
    {D3DRS_LOCALVIEWER, 1},
    {D3DRS_NORMALIZENORMALS, 0},
    {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
    {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
    {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_VERTEXBLEND, 0},
    {D3DRS_CLIPPLANEENABLE, 0},
    {D3DRS_POINTSIZE, float_bits(1.0f)},
    {D3DRS_POINTSIZE_MIN, float_bits(1.0f)},
    {D3DRS_POINTSPRITEENABLE, 0},
    {D3DRS_POINTSCALEENABLE, 0},
    {D3DRS_POINTSCALE_A, float_bits(1.0f)},
    {D3DRS_POINTSCALE_B, float_bits(0.0f)},
    {D3DRS_POINTSCALE_C, float_bits(0.0f)},
    {D3DRS_MULTISAMPLEANTIALIAS, 1},
    {D3DRS_MULTISAMPLEMASK, 0xFFFFFFFF},
    {D3DRS_PATCHEDGESTYLE, 0},
    {D3DRS_DEBUGMONITORTOKEN, 0xBAADCAFE},
    {D3DRS_POINTSIZE_MAX, float_bits(64.0f)},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, 0},
    {D3DRS_COLORWRITEENABLE, 0xF},
    {D3DRS_TWEENFACTOR, float_bits(0.0f)},
    {D3DRS_BLENDOP, D3DBLENDOP_ADD},
    {D3DRS_POSITIONDEGREE, 3},
    {D3DRS_NORMALDEGREE, 1},
    {D3DRS_SCISSORTESTENABLE, 0},
    {D3DRS_SLOPESCALEDEPTHBIAS, 0},
    {D3DRS_ANTIALIASEDLINEENABLE, 0},
    {D3DRS_MINTESSELLATIONLEVEL, float_bits(1.0f)},
    {D3DRS_MAXTESSELLATIONLEVEL, float_bits(1.0f)},
    {D3DRS_ADAPTIVETESS_X, float_bits(0.0f)},
    {D3DRS_ADAPTIVETESS_Y, float_bits(0.0f)},
    {D3DRS_ADAPTIVETESS_Z, float_bits(1.0f)},
    {D3DRS_ADAPTIVETESS_W, float_bits(0.0f)},
    {D3DRS_ENABLEADAPTIVETESSELLATION, 0},
    {D3DRS_TWOSIDEDSTENCILMODE, 0},
    {D3DRS_CCW_STENCILFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILPASS, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILFUNC, D3DCMP_ALWAYS},
    {D3DRS_COLORWRITEENABLE1, 0xF},
    {D3DRS_COLORWRITEENABLE2, 0xF},
    {D3DRS_COLORWRITEENABLE3, 0xF},
    {D3DRS_BLENDFACTOR, 0xFFFFFFFF},
    {D3DRS_SRGBWRITEENABLE, 0},
    {D3DRS_DEPTHBIAS, 0},
    {D3DRS_WRAP8 + 0, 0},
    {D3DRS_WRAP8 + 1, 0},
    {D3DRS_WRAP8 + 2, 0},
    {D3DRS_WRAP8 + 3, 0},
    {D3DRS_WRAP8 + 4, 0},
    {D3DRS_WRAP8 + 5, 0},
    {D3DRS_WRAP8 + 6, 0},
    {D3DRS_WRAP8 + 7, 0},
    {D3DRS_SEPARATEALPHABLENDENABLE, 0},
    {D3DRS_SRCBLENDALPHA, D3DBLEND_ONE},
    {D3DRS_DESTBLENDALPHA, D3DBLEND_ZERO},
    {D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD},
};

constexpr std::array<bool, render_state_count> make_render_state_table()
{
    std::array<bool, render_state_count> table{};
    for (const auto& [state, value] : render_defaults)
        table[state] = true;
    return table;
}

const std::array<bool, render_state_count> valid_render_states = make_render_state_table();

} // namespace

D3DMATRIX identity_matrix()
{
    D3DMATRIX m{};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
    return m;
}

bool is_render_state(DWORD state) { return state < render_state_count && valid_render_states[state]; }

bool is_sampler_state(DWORD type) { return type >= D3DSAMP_ADDRESSU && type <= D3DSAMP_DMAPOFFSET; }

bool is_stage_state(DWORD type)
{
    return (type >= D3DTSS_COLOROP && type <= D3DTSS_TEXCOORDINDEX) || type == D3DTSS_BUMPENVLSCALE ||
           type == D3DTSS_BUMPENVLOFFSET || type == D3DTSS_TEXTURETRANSFORMFLAGS || type == D3DTSS_COLORARG0 ||
           type == D3DTSS_ALPHAARG0 || type == D3DTSS_RESULTARG || type == D3DTSS_CONSTANT;
}

void set_creation_defaults(device_state_t& state, UINT width, UINT height, bool auto_depth_stencil)
{
    state = device_state_t{};
    for (const auto& [rs, value] : render_defaults)
        state.render[rs] = value;
    state.render[D3DRS_ZENABLE] = auto_depth_stencil ? D3DZB_TRUE : D3DZB_FALSE;

    for (auto& sampler : state.sampler) {
        sampler[D3DSAMP_ADDRESSU] = D3DTADDRESS_WRAP;
        sampler[D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
        sampler[D3DSAMP_ADDRESSW] = D3DTADDRESS_WRAP;
        sampler[D3DSAMP_MAGFILTER] = D3DTEXF_POINT;
        sampler[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
        sampler[D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
        sampler[D3DSAMP_MAXANISOTROPY] = 1;
    }

    for (DWORD i = 0; i < stage_count; ++i) {
        auto& stage = state.stage[i];
        stage[D3DTSS_COLOROP] = i == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        stage[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        stage[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        stage[D3DTSS_ALPHAOP] = i == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        stage[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        stage[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        stage[D3DTSS_TEXCOORDINDEX] = i;
        stage[D3DTSS_TEXTURETRANSFORMFLAGS] = D3DTTFF_DISABLE;
        stage[D3DTSS_COLORARG0] = D3DTA_CURRENT;
        stage[D3DTSS_ALPHAARG0] = D3DTA_CURRENT;
        stage[D3DTSS_RESULTARG] = D3DTA_CURRENT;
    }

    const D3DMATRIX identity = identity_matrix();
    state.view = state.projection = identity;
    state.texture_transform.fill(identity);
    state.world.fill(identity);
    state.viewport = {0, 0, width, height, 0.0f, 1.0f};
    state.scissor = {0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    state.fvf = 0;
}

D3DMATRIX* transform_slot(device_state_t& state, DWORD transform)
{
    if (transform == D3DTS_VIEW)
        return &state.view;
    if (transform == D3DTS_PROJECTION)
        return &state.projection;
    if (transform >= D3DTS_TEXTURE0 && transform <= D3DTS_TEXTURE7)
        return &state.texture_transform[transform - D3DTS_TEXTURE0];
    if (transform >= D3DTS_WORLD && transform < D3DTS_WORLD + world_matrix_count)
        return &state.world[transform - D3DTS_WORLD];
    return nullptr;
}

D3DLIGHT9 default_light()
{
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
    light.Direction = {0.0f, 0.0f, 1.0f};
    return light;
}

} // namespace orvane::platform::d3d9
