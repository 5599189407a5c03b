#pragma once
// The device states a character draw changes, read before it and put back after it.
#include "platform/d3d9/device.h"

#include <array>
#include <optional>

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
    // The captured value of one of the captured render states, none when its read failed.
    std::optional<DWORD> captured(D3DRENDERSTATETYPE state) const;

    // The states captured, in fixed lists (device_state.cpp), so a capture allocates nothing.
    static constexpr std::size_t render_state_count = 25, sampler_state_count = 5, stage_state_count = 10;

    IDirect3DDevice9* device;
    bool active = true;
    bool texture_captured = false;
    IDirect3DBaseTexture9* texture = nullptr; // stage 0's
    IDirect3DIndexBuffer9* index_buffer = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    bool fvf_captured = false;
    DWORD fvf = 0;
    // Each in the order of its list; none where the read failed.
    std::array<std::optional<DWORD>, render_state_count> render_states;
    std::array<std::optional<DWORD>, sampler_state_count> sampler_states; // stage 0's
    std::array<std::optional<DWORD>, stage_state_count> stage_states;
};

} // namespace orvane::articulated::detail
