#include "scene/articulated/device_state.h"

#include <algorithm>

namespace orvane::articulated::detail {

namespace {

constexpr D3DRENDERSTATETYPE captured_render_states[SDeviceState::render_state_count] = {
    D3DRS_ZWRITEENABLE,   D3DRS_ZENABLE,         D3DRS_ZFUNC,          D3DRS_SRCBLEND,
    D3DRS_DESTBLEND,      D3DRS_BLENDOP,         D3DRS_SRCBLENDALPHA,  D3DRS_DESTBLENDALPHA,
    D3DRS_BLENDOPALPHA,   D3DRS_ALPHABLENDENABLE, D3DRS_SEPARATEALPHABLENDENABLE, D3DRS_ALPHATESTENABLE,
    D3DRS_ALPHAREF,       D3DRS_TEXTUREFACTOR,   D3DRS_CULLMODE,       D3DRS_SCISSORTESTENABLE,
    D3DRS_STENCILENABLE,  D3DRS_STENCILREF,      D3DRS_STENCILFUNC,    D3DRS_STENCILPASS,
    D3DRS_STENCILZFAIL,   D3DRS_STENCILFAIL,     D3DRS_STENCILMASK,    D3DRS_STENCILWRITEMASK,
    D3DRS_COLORWRITEENABLE,
};
constexpr D3DSAMPLERSTATETYPE captured_sampler_states[SDeviceState::sampler_state_count] = {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV, D3DSAMP_MAGFILTER,
                                                            D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER};
constexpr std::pair<DWORD, D3DTEXTURESTAGESTATETYPE> captured_stage_states[SDeviceState::stage_state_count] = {
    {0, D3DTSS_COLORARG1}, {0, D3DTSS_ALPHAARG1}, {1, D3DTSS_RESULTARG}, {1, D3DTSS_COLOROP},
    {1, D3DTSS_COLORARG1}, {1, D3DTSS_COLORARG2}, {1, D3DTSS_ALPHAOP},   {1, D3DTSS_ALPHAARG1},
    {2, D3DTSS_COLOROP},   {2, D3DTSS_ALPHAOP},
};

} // namespace

SDeviceState::SDeviceState(IDirect3DDevice9* device) : device(device)
{
    if (!device)
        return;
    texture_captured = SUCCEEDED(device->GetTexture(0, &texture));
    if (!texture_captured)
        texture = nullptr;
    if (FAILED(device->GetIndices(&index_buffer)))
        index_buffer = nullptr;
    if (FAILED(device->GetVertexDeclaration(&declaration)))
        declaration = nullptr;
    fvf_captured = SUCCEEDED(device->GetFVF(&fvf));
    DWORD value = 0;
    for (std::size_t i = 0; i < render_state_count; ++i)
        if (SUCCEEDED(device->GetRenderState(captured_render_states[i], &value)))
            render_states[i] = value;
    for (std::size_t i = 0; i < sampler_state_count; ++i)
        if (SUCCEEDED(device->GetSamplerState(0, captured_sampler_states[i], &value)))
            sampler_states[i] = value;
    for (std::size_t i = 0; i < stage_state_count; ++i)
        if (SUCCEEDED(device->GetTextureStageState(captured_stage_states[i].first, captured_stage_states[i].second,
                                                   &value)))
            stage_states[i] = value;
}

SDeviceState::~SDeviceState()
{
    if (!device)
        return;
    for (std::size_t i = 0; i < stage_state_count; ++i)
        if (stage_states[i])
            device->SetTextureStageState(captured_stage_states[i].first, captured_stage_states[i].second, *stage_states[i]);
    for (std::size_t i = 0; i < sampler_state_count; ++i)
        if (sampler_states[i])
            device->SetSamplerState(0, captured_sampler_states[i], *sampler_states[i]);
    for (std::size_t i = 0; i < render_state_count; ++i)
        if (render_states[i])
            device->SetRenderState(captured_render_states[i], *render_states[i]);
    if (fvf_captured)
        device->SetFVF(fvf);
    if (declaration) // none captured: the FVF above stands
        device->SetVertexDeclaration(declaration);
    device->SetIndices(index_buffer);
    if (texture_captured)
        device->SetTexture(0, texture);
    if (texture)
        texture->Release();
    if (declaration)
        declaration->Release();
    if (index_buffer)
        index_buffer->Release();
}

std::optional<DWORD> SDeviceState::captured(D3DRENDERSTATETYPE state) const
{
    const auto* at = std::ranges::find(captured_render_states, state);
    return at == std::end(captured_render_states) ? std::nullopt : render_states[std::size_t(at - captured_render_states)];
}

void SDeviceState::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) const
{
    device->SetRenderState(state, captured(state).value_or(value));
}

} // namespace orvane::articulated::detail
