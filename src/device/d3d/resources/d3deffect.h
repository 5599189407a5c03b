#pragma once
// Effects loaded from the shader folder: reference counted, kept in a process-wide list so a
// device reset reaches them, with at most one effect between Begin and End at a time.
#include "platform/d3dx/d3dx_effect.h"

#include <string>

class D3DEffect {
public:
    D3DEffect();
    D3DEffect(const D3DEffect&) = delete;
    D3DEffect& operator=(const D3DEffect&) = delete;

    HRESULT Load(const char* path);
    // Ends any other effect still current first (logged as a usage error).
    HRESULT Begin();
    HRESULT End();
    LONG AddRef();
    LONG Release();

    LONG refcount = 1;
    std::string path;
    std::string name;
    ID3DXEffect* effect = nullptr;

private:
    ~D3DEffect();
};

HRESULT D3D_LoadEffect(D3DEffect** out, const char* path);
// The first loaded effect of that path, in any letter case; the count is not raised.
D3DEffect* D3D_FindEffect(const char* path);
// Run by the device reset on every effect.
void D3D_LostDeviceEffects();
void D3D_ResetDeviceEffects();
// Releases the first effect until none is left (shutdown).
void D3D_ReleaseAllEffects();

namespace orvane::d3d {

// The effect between Begin and End, or none.
D3DEffect* current_effect();
std::size_t live_effect_count();

} // namespace orvane::d3d
