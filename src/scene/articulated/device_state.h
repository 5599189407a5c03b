#pragma once
// The device states a character draw changes, read before it and put back after it.
#include "platform/d3d9/device.h"

#include <map>
#include <utility>
#include <vector>

namespace orvane::articulated::detail {

struct SDeviceState {
    // Captures from the device; a state whose read fails stays uncaptured.
    explicit SDeviceState(IDirect3DDevice9* device);
    // Restores stage, sampler and render states, FVF, declaration, index buffer and textures,
    // in that order, and lets the captured references go.
    ~SDeviceState();
    SDeviceState(const SDeviceState&) = delete;
    SDeviceState& operator=(const SDeviceState&) = delete;

    // The captured value when the state was captured, else `value`.
    void SetRenderState(D3DRENDERSTATETYPE state, DWORD value) const;

    IDirect3DDevice9* device;
    bool active = true;
    std::vector<std::pair<DWORD, IDirect3DBaseTexture9*>> textures;
    IDirect3DIndexBuffer9* index_buffer = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    bool fvf_captured = false;
    DWORD fvf = 0;
    std::map<D3DRENDERSTATETYPE, DWORD> render_states;
    std::map<std::pair<DWORD, D3DSAMPLERSTATETYPE>, DWORD> sampler_states;
    std::map<std::pair<DWORD, D3DTEXTURESTAGESTATETYPE>, DWORD> stage_states;
};

} // namespace orvane::articulated::detail
