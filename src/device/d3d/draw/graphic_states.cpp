#include "device/d3d/draw/graphic_states.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_blend.h"

namespace orvane::graphic {

std::vector<std::vector<state_stack_t::entry_t>>& state_stack_t::spare_arrays()
{
    // Never destroyed: a stack may close during static destruction.
    static auto* arrays = new std::vector<std::vector<entry_t>>;
    return *arrays;
}

state_stack_t::state_stack_t()
{
    auto& spares = spare_arrays();
    if (!spares.empty()) {
        saved_ = std::move(spares.back());
        spares.pop_back();
    }
}

state_stack_t::~state_stack_t()
{
    end();
    spare_arrays().push_back(std::move(saved_));
}

void state_stack_t::render_state(D3DRENDERSTATETYPE state, const DWORD* value)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    DWORD saved = 0;
    if (!device || FAILED(device->GetRenderState(state, &saved)))
        return;
    saved_.push_back({kind_t::render, 0, DWORD(state), saved});
    if (value)
        device->SetRenderState(state, *value);
}

void state_stack_t::force_render_state(D3DRENDERSTATETYPE state, DWORD value)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    DWORD saved = 0;
    if (SUCCEEDED(device->GetRenderState(state, &saved)))
        saved_.push_back({kind_t::render, 0, DWORD(state), saved});
    device->SetRenderState(state, value);
}

void state_stack_t::sampler_state(DWORD sampler, D3DSAMPLERSTATETYPE type, const DWORD* value)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    DWORD saved = 0;
    if (!device || FAILED(device->GetSamplerState(sampler, type, &saved)))
        return;
    saved_.push_back({kind_t::sampler, sampler, DWORD(type), saved});
    if (value)
        device->SetSamplerState(sampler, type, *value);
}

void state_stack_t::stage_state(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    DWORD saved = 0;
    if (!device || FAILED(device->GetTextureStageState(stage, type, &saved)))
        return;
    saved_.push_back({kind_t::stage, stage, DWORD(type), saved});
    device->SetTextureStageState(stage, type, value);
}

void state_stack_t::fvf(DWORD value)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    DWORD saved = 0;
    if (!device || FAILED(device->GetFVF(&saved)))
        return;
    saved_.push_back({kind_t::fvf, 0, 0, saved});
    device->SetFVF(value);
}

void state_stack_t::unbind_texture(DWORD stage)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    IDirect3DBaseTexture9* saved = nullptr;
    if (!device || FAILED(device->GetTexture(stage, &saved)))
        return;
    saved_.push_back({kind_t::texture, stage, 0, 0, saved});
    device->SetTexture(stage, nullptr);
}

void state_stack_t::unbind_stream_source()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    IDirect3DVertexBuffer9* saved = nullptr;
    UINT offset = 0, stride = 0;
    if (!device || FAILED(device->GetStreamSource(0, &saved, &offset, &stride)))
        return;
    saved_.push_back({kind_t::stream, 0, 0, 0, saved, offset, stride});
    device->SetStreamSource(0, nullptr, 0, 0);
}

void state_stack_t::keep_indices()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    IDirect3DIndexBuffer9* saved = nullptr;
    if (!device || FAILED(device->GetIndices(&saved)))
        return;
    saved_.push_back({kind_t::indices, 0, 0, 0, saved});
}

void state_stack_t::keep_light(DWORD index)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    entry_t entry{kind_t::light, index, 0, 0};
    if (SUCCEEDED(device->GetLight(index, &entry.kept.light)))
        saved_.push_back(entry);
    BOOL enabled = FALSE;
    if (SUCCEEDED(device->GetLightEnable(index, &enabled)))
        saved_.push_back({kind_t::light_enable, index, 0, DWORD(enabled)});
}

void state_stack_t::keep_blend_ex(bool apply_preset_1)
{
    raw_blend_ex_t read;
    if (!raw_blend_ex_t::read_from_device(read))
        return;
    entry_t entry{kind_t::blend_ex, 0, 0, 0};
    entry.kept.blend_ex = read;
    saved_.push_back(entry);
    if (apply_preset_1)
        blend_ex_preset(1)->apply();
}

void state_stack_t::end()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto entry = saved_.rbegin(); entry != saved_.rend(); ++entry) {
        if (device) {
            switch (entry->kind) {
            case kind_t::render:
                device->SetRenderState(D3DRENDERSTATETYPE(entry->type), entry->value);
                break;
            case kind_t::sampler:
                device->SetSamplerState(entry->index, D3DSAMPLERSTATETYPE(entry->type), entry->value);
                break;
            case kind_t::stage:
                device->SetTextureStageState(entry->index, D3DTEXTURESTAGESTATETYPE(entry->type), entry->value);
                break;
            case kind_t::fvf:
                device->SetFVF(entry->value);
                break;
            case kind_t::texture:
                device->SetTexture(entry->index, static_cast<IDirect3DBaseTexture9*>(entry->object));
                break;
            case kind_t::stream:
                device->SetStreamSource(0, static_cast<IDirect3DVertexBuffer9*>(entry->object), entry->offset,
                                        entry->stride);
                break;
            case kind_t::indices:
                device->SetIndices(static_cast<IDirect3DIndexBuffer9*>(entry->object));
                break;
            case kind_t::light:
                device->SetLight(entry->index, &entry->kept.light);
                break;
            case kind_t::light_enable:
                device->LightEnable(entry->index, BOOL(entry->value));
                break;
            case kind_t::blend_ex:
                entry->kept.blend_ex.apply();
                break;
            }
        }
        if (entry->object)
            entry->object->Release();
    }
    saved_.clear();
}

states_2d_t::states_2d_t()
{
    stack_.fvf(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
    stack_.unbind_texture(0);
    stack_.unbind_stream_source();
    stack_.keep_indices();
    const std::pair<D3DRENDERSTATETYPE, DWORD> render_states[] = {
        {D3DRS_CULLMODE, D3DCULL_CCW},   {D3DRS_LIGHTING, 0},          {D3DRS_SPECULARENABLE, 0},
        {D3DRS_FOGENABLE, 0},            {D3DRS_ZENABLE, 0},           {D3DRS_ZWRITEENABLE, 1},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL}, {D3DRS_DEPTHBIAS, 0},         {D3DRS_SLOPESCALEDEPTHBIAS, 0},
        {D3DRS_ALPHATESTENABLE, 1},      {D3DRS_ALPHAFUNC, D3DCMP_GREATER}, {D3DRS_ALPHAREF, 0},
        {D3DRS_ALPHABLENDENABLE, 1}};
    for (const auto& [state, value] : render_states)
        stack_.render_state(state, value);
    const DWORD filter = point_or_linear_filter();
    const std::pair<D3DSAMPLERSTATETYPE, DWORD> sampler_states[] = {
        {D3DSAMP_MINFILTER, filter},        {D3DSAMP_MAGFILTER, filter}, {D3DSAMP_MIPFILTER, 0},
        {D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP}, {D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP}, {D3DSAMP_BORDERCOLOR, 0}};
    for (const auto& [type, value] : sampler_states)
        stack_.sampler_state(0, type, value);
    stack_.keep_blend_ex(true);
}

states_3d_t::states_3d_t(DWORD filter_min, DWORD filter_mag)
{
    stack_.unbind_texture(0);
    stack_.unbind_stream_source();
    stack_.keep_indices();
    const DWORD cull = D3DCULL_CCW, on = 1, off = 0, less_equal = D3DCMP_LESSEQUAL, greater = D3DCMP_GREATER;
    const std::pair<D3DRENDERSTATETYPE, const DWORD*> render_states[] = {
        {D3DRS_CULLMODE, &cull},          {D3DRS_LIGHTING, &on},          {D3DRS_AMBIENT, nullptr},
        {D3DRS_SPECULARENABLE, nullptr},  {D3DRS_ZENABLE, &on},           {D3DRS_ZWRITEENABLE, &on},
        {D3DRS_ZFUNC, &less_equal},       {D3DRS_DEPTHBIAS, &off},        {D3DRS_SLOPESCALEDEPTHBIAS, &off},
        {D3DRS_ALPHATESTENABLE, &on},     {D3DRS_ALPHAFUNC, &greater},    {D3DRS_ALPHAREF, &off},
        {D3DRS_ALPHABLENDENABLE, &on},    {D3DRS_FOGENABLE, nullptr},     {D3DRS_FOGVERTEXMODE, nullptr},
        {D3DRS_FOGTABLEMODE, nullptr},    {D3DRS_FOGCOLOR, nullptr},      {D3DRS_RANGEFOGENABLE, nullptr},
        {D3DRS_FOGSTART, nullptr},        {D3DRS_FOGEND, nullptr}};
    for (const auto& [state, value] : render_states)
        stack_.render_state(state, value);
    stack_.sampler_state(0, D3DSAMP_MINFILTER, nullptr);
    stack_.sampler_state(0, D3DSAMP_MAGFILTER, nullptr);
    stack_.sampler_state(0, D3DSAMP_MIPFILTER, DWORD(0));
    stack_.sampler_state(0, D3DSAMP_MAXANISOTROPY, nullptr);
    stack_.keep_blend_ex(false);
    stack_.keep_light(0);
    if (IDirect3DDevice9* device = D3D_GetDevice()) {
        device->SetSamplerState(0, D3DSAMP_MINFILTER, filter_min);
        device->SetSamplerState(0, D3DSAMP_MAGFILTER, filter_mag);
    }
}

std::uint8_t& shader_path_enabled()
{
    static std::uint8_t enabled = 1;
    return enabled;
}

invert_stage_scope::invert_stage_scope() : saved_shader_path_(shader_path_enabled())
{
    const std::tuple<DWORD, D3DTEXTURESTAGESTATETYPE, DWORD> entries[] = {
        {0, D3DTSS_CONSTANT, 0xFFFFFFFF},     {0, D3DTSS_COLORARG1, D3DTA_CONSTANT},
        {0, D3DTSS_COLOROP, D3DTOP_SUBTRACT}, {0, D3DTSS_COLORARG2, D3DTA_TEXTURE},
        {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
        {1, D3DTSS_COLORARG1, D3DTA_CURRENT}, {1, D3DTSS_COLOROP, D3DTOP_MODULATE},
        {1, D3DTSS_COLORARG2, D3DTA_DIFFUSE}, {1, D3DTSS_ALPHAARG1, D3DTA_CURRENT},
        {1, D3DTSS_ALPHAOP, D3DTOP_MODULATE}, {1, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
        {2, D3DTSS_COLOROP, D3DTOP_DISABLE},  {2, D3DTSS_ALPHAOP, D3DTOP_DISABLE}};
    for (const auto& [stage, type, value] : entries)
        stack_.stage_state(stage, type, value);
    shader_path_enabled() = 0;
}

void invert_stage_scope::end()
{
    if (!open_)
        return;
    open_ = false;
    shader_path_enabled() = saved_shader_path_;
    stack_.end();
}

DWORD point_or_linear_filter()
{
    static const DWORD filter = core::view_scale() == 1.0 ? D3DTEXF_POINT : D3DTEXF_LINEAR;
    return filter;
}

} // namespace orvane::graphic
