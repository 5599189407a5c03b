#pragma once
// The device's state mirror: everything Set stores and Get answers, starting from Direct3D 9's
// creation defaults. Both backends keep it the same way.
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <map>

class IDirect3DBaseTexture9;
class IDirect3DIndexBuffer9;
class IDirect3DSurface9;
class IDirect3DVertexBuffer9;
class IDirect3DVertexDeclaration9;

namespace orvane::platform::d3d9 {

inline constexpr DWORD render_state_count = 210;
inline constexpr DWORD sampler_count = 16;
inline constexpr DWORD sampler_state_count = 14;
inline constexpr DWORD stage_count = 8;
inline constexpr DWORD stage_state_count = 33;
inline constexpr DWORD world_matrix_count = 4;
inline constexpr DWORD clip_plane_count = 6;
inline constexpr DWORD stream_count = 4;
inline constexpr DWORD render_target_count = 4;
// Stages and lights the drawing pipeline evaluates; further ones are mirrored only.
inline constexpr DWORD drawn_stage_count = 3;
inline constexpr DWORD drawn_light_count = 8;

struct light_slot_t {
    D3DLIGHT9 light{};
    bool enabled = false;
};

struct stream_source_t {
    IDirect3DVertexBuffer9* buffer = nullptr;
    UINT offset = 0;
    UINT stride = 0;
};

struct shader_program_t;

struct device_state_t {
    std::array<DWORD, render_state_count> render{};
    std::array<std::array<DWORD, sampler_state_count>, sampler_count> sampler{};
    std::array<std::array<DWORD, stage_state_count>, stage_count> stage{};
    D3DMATRIX view{};
    D3DMATRIX projection{};
    std::array<D3DMATRIX, stage_count> texture_transform{};
    std::array<D3DMATRIX, world_matrix_count> world{};
    D3DVIEWPORT9 viewport{};
    D3DMATERIAL9 material{};
    std::map<DWORD, light_slot_t> lights;
    std::array<std::array<float, 4>, clip_plane_count> clip_planes{};
    RECT scissor{};
    DWORD fvf = 0;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    std::array<stream_source_t, stream_count> streams{};
    IDirect3DIndexBuffer9* indices = nullptr;
    std::array<IDirect3DBaseTexture9*, sampler_count> textures{};
    std::array<IDirect3DSurface9*, render_target_count> render_targets{};
    IDirect3DSurface9* depth_stencil = nullptr;
    shader_program_t* program = nullptr; // in place of the fixed-function pipeline when set
};

D3DMATRIX identity_matrix();

// Fills `state` with the creation defaults for a render target of the given size.
void set_creation_defaults(device_state_t& state, UINT width, UINT height, bool auto_depth_stencil);

bool is_render_state(DWORD state);
bool is_sampler_state(DWORD type);
bool is_stage_state(DWORD type);

// The matrix slot of a transform state, or none for a state Direct3D does not have.
D3DMATRIX* transform_slot(device_state_t& state, DWORD transform);

// The light Direct3D makes when LightEnable names an index never set.
D3DLIGHT9 default_light();

} // namespace orvane::platform::d3d9
