#include "effect/registry/effect_fog.h"

#include "device/d3d/app/d3d_app.h"

#include <bit>

namespace {

bool read_state(IDirect3DDevice9* device, D3DRENDERSTATETYPE state, DWORD& value)
{
    return SUCCEEDED(device->GetRenderState(state, &value));
}

bool read_float_state(IDirect3DDevice9* device, D3DRENDERSTATETYPE state, float& value)
{
    DWORD bits = 0;
    if (!read_state(device, state, bits))
        return false;
    value = std::bit_cast<float>(std::uint32_t(bits));
    return true;
}

} // namespace

bool CaptureEffectFog(EffectFog& fog)
{
    fog.fogOn = false;
    fog.fogMode = 0;
    IDirect3DDevice9* device = D3D_GetDevice();
    DWORD enabled = 0, range = 0, mode = 0;
    if (!device || !read_state(device, D3DRS_FOGENABLE, enabled) || !enabled)
        return false;
    if (!read_state(device, D3DRS_RANGEFOGENABLE, range) ||
        !read_state(device, range == 1 ? D3DRS_FOGVERTEXMODE : D3DRS_FOGTABLEMODE, mode))
        return false;
    fog.fogMode = std::int32_t(mode);
    if (mode == D3DFOG_EXP || mode == D3DFOG_EXP2) {
        if (!read_float_state(device, D3DRS_FOGDENSITY, fog.fogDensityOrStart))
            return false;
    } else if (mode == D3DFOG_LINEAR) {
        if (!read_float_state(device, D3DRS_FOGSTART, fog.fogDensityOrStart) ||
            !read_float_state(device, D3DRS_FOGEND, fog.fogEnd))
            return false;
    }
    fog.fogOn = true;
    return true;
}
