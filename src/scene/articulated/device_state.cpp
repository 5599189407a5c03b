#include "scene/articulated/device_state.h"

namespace orvane::articulated::detail {

namespace {

constexpr D3DRENDERSTATETYPE captured_render_states[] = {
    D3DRS_ZWRITEENABLE,   D3DRS_ZENABLE,         D3DRS_ZFUNC,          D3DRS_SRCBLEND,
    D3DRS_DESTBLEND,      D3DRS_BLENDOP,         D3DRS_SRCBLENDALPHA,  D3DRS_DESTBLENDALPHA,
    D3DRS_BLENDOPALPHA,   D3DRS_ALPHABLENDENABLE, D3DRS_SEPARATEALPHABLENDENABLE, D3DRS_ALPHATESTENABLE,
    D3DRS_ALPHAREF,       D3DRS_TEXTUREFACTOR,   D3DRS_CULLMODE,       D3DRS_SCISSORTESTENABLE,
    D3DRS_STENCILENABLE,  D3DRS_STENCILREF,      D3DRS_STENCILFUNC,    D3DRS_STENCILPASS,
    D3DRS_STENCILZFAIL,   D3DRS_STENCILFAIL,     D3DRS_STENCILMASK,    D3DRS_STENCILWRITEMASK,
    D3DRS_COLORWRITEENABLE,
};
constexpr D3DSAMPLERSTATETYPE captured_sampler_states[] = {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV, D3DSAMP_MAGFILTER,
                                                            D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER};
constexpr std::pair<DWORD, D3DTEXTURESTAGESTATETYPE> captured_stage_states[] = {
    {0, D3DTSS_COLORARG1}, {0, D3DTSS_ALPHAARG1}, {1, D3DTSS_RESULTARG}, {1, D3DTSS_COLOROP},
    {1, D3DTSS_COLORARG1}, {1, D3DTSS_COLORARG2}, {1, D3DTSS_ALPHAOP},   {1, D3DTSS_ALPHAARG1},
    {2, D3DTSS_COLOROP},   {2, D3DTSS_ALPHAOP},
};

} // namespace

SDeviceState::SDeviceState(IDirect3DDevice9* device) : device(device)
{
    if (!device)
        return;
    IDirect3DBaseTexture9* texture = nullptr;
    if (SUCCEEDED(device->GetTexture(0, &texture)))
        textures.emplace_back(0, texture);
    if (FAILED(device->GetIndices(&index_buffer)))
        index_buffer = nullptr;
    if (FAILED(device->GetVertexDeclaration(&declaration)))
        declaration = nullptr;
    fvf_captured = SUCCEEDED(device->GetFVF(&fvf));
    DWORD value = 0;
    for (const D3DRENDERSTATETYPE state : captured_render_states)
        if (SUCCEEDED(device->GetRenderState(state, &value)))
            render_states[state] = value;
    for (const D3DSAMPLERSTATETYPE state : captured_sampler_states)
        if (SUCCEEDED(device->GetSamplerState(0, state, &value)))
            sampler_states[{0, state}] = value;
    for (const auto& [stage, state] : captured_stage_states)
        if (SUCCEEDED(device->GetTextureStageState(stage, state, &value)))
            stage_states[{stage, state}] = value;
}

SDeviceState::~SDeviceState()
{
    if (!device)
        return;
    for (const auto& [key, value] : stage_states)
        device->SetTextureStageState(key.first, key.second, value);
    for (const auto& [key, value] : sampler_states)
        device->SetSamplerState(key.first, key.second, value);
    for (const auto& [state, value] : render_states)
        device->SetRenderState(state, value);
    if (fvf_captured)
        device->SetFVF(fvf);
    if (declaration) // none captured: the FVF above stands
        device->SetVertexDeclaration(declaration);
    device->SetIndices(index_buffer);
    for (const auto& [stage, texture] : textures)
        device->SetTexture(stage, texture);
    for (const auto& [stage, texture] : textures)
        if (texture)
            texture->Release();
    if (declaration)
        declaration->Release();
    if (index_buffer)
        index_buffer->Release();
}

void SDeviceState::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) const
{
    const auto captured = render_states.find(state);
    device->SetRenderState(state, captured == render_states.end() ? value : captured->second);
}

} // namespace orvane::articulated::detail
