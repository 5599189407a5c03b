#pragma once
// The draw and update callbacks the material binding gives field subsets: plain (also water,
// pocket and reflecting materials), clip and see-through. Each draws for the pass the shared
// render state names and answers 1 (drawn, or left out of this pass on purpose).
#include "scene/field/model_records.h"

namespace orvane::scene {

struct SFieldMaterialExtend;

// Pass bits of the shared render state's pass id.
namespace field_pass {
inline constexpr std::uint32_t reflection = 0x20;
inline constexpr std::uint32_t under_water = 0x4000000;
inline constexpr std::uint32_t shadow_caster = 0x10000000;
inline constexpr std::uint32_t shadow_receiver = 0x20000000;
} // namespace field_pass

int DrawFieldSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user);
int DrawClipSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user);
int DrawSeeThroughSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user);
HRESULT UpdateSeeThroughSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset,
                               void* user, double elapsed);

// The frame of an animation shown at `time` seconds: count x time / speed, as a non-negative
// remainder; frame 0 for a speed not above 0.
std::size_t AnimationFrameAt(std::size_t count, float speed, double time);

// The subset's field settings; a subset without them reads the defaults.
SFieldMaterialExtend& field_settings_of(SModelSubset& subset);

} // namespace orvane::scene
