#pragma once
// The shared "NormalMap" effect of field subsets: its eight techniques by index, the parameters
// one subset draws with, and the end of its pass.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cstddef>

class D3DTexture;

namespace orvane::scene {

// Technique indexes of the "NormalMap" effect.
namespace normal_map_technique {
inline constexpr int default_map = 0;
inline constexpr int default_map2 = 1;
inline constexpr int normal_map = 2;
inline constexpr int parallax_map = 3;
inline constexpr int reflect_map = 4;
inline constexpr int water_map = 5;
inline constexpr int under_map = 6;
inline constexpr int water_under_map = 7;
inline constexpr std::size_t count = 8;
} // namespace normal_map_technique

// The parameters a subset draw sets, by index.
namespace normal_map_parameter {
enum index_t : std::size_t {
    world_view, projection, fog_colour, eye, ambient, lights, material, light_specular, power, fog, base_texture,
    stage0_transform, stage1_transform, normal_map, wave, reflection, aspect, reflect_enable, cube_enable,
    height_scale, cube_map, under_water, under_wave, count
};
} // namespace normal_map_parameter

// The effect's technique and parameter handles, looked up by name once for the effect `of`.
struct normal_map_handles_t {
    const ID3DXEffect* of = nullptr;
    std::array<D3DXHANDLE, normal_map_technique::count> techniques{};
    std::array<D3DXHANDLE, normal_map_parameter::count> parameters{};
};

// What one subset draws with; null textures are not given.
struct normal_map_inputs_t {
    D3DTexture* base = nullptr;
    D3DTexture* normal_map = nullptr;
    D3DTexture* reflection = nullptr;
    D3DTexture* cube_map = nullptr;
    D3DTexture* under_water = nullptr;
    float wave = 0;
    float under_wave = 0;
    float height_scale = 0;
};

// The plain shader draw's inputs: the base texture and the subset's second slot.
normal_map_inputs_t plain_shader_inputs(D3DTexture* base, D3DTexture* second_slot);

// Sets the technique of that index, begins the effect and its pass 0; E_FAIL for an index
// outside 0-7, a technique the effect lacks or no effect.
HRESULT SelectNormalMapTechnique(int index);
// Sets the parameters for the technique selected last and commits them.
HRESULT SetNormalMapParams(const normal_map_inputs_t& inputs);
// Ends the pass and the effect.
void EndNormalMapPass();
// Whether the shared effect is between its begin and end.
bool NormalMapEffectOpen();

// The eight device lights as the effect reads them ("LightObj"): in the object space of
// `world_inverse`, lights that are off or beyond the device's active-light count as all zero
// with type INT_MAX and attenuation 0 of 1.
std::array<D3DLIGHT9, 8> NormalMapLightRecords(const D3DXMATRIX& world_inverse);

} // namespace orvane::scene
