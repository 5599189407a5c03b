#pragma once
// One pass of the field's models: the render groups in their fixed order, each with its own
// blend, cull, depth, alpha-test, fog and lighting states, the stencil of clip and pocket
// materials, the opaque groups three times while the shadow map runs, and the 3D layer's render
// hook between groups.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane::scene {

class CFieldMap;

// Masks of subset flags a group draw selects.
namespace field_mask {
inline constexpr std::uint32_t pocket = 0x2;
inline constexpr std::uint32_t clip = 0x4;
inline constexpr std::uint32_t see_through = 0x8;
inline constexpr std::uint32_t plain = 0x1;
inline constexpr std::uint32_t plain_and_see_through = 0x9;
} // namespace field_mask

// Draws one pass of the shared render state's pass id: 1, or 0 when the render hook ended it.
int DrawFieldScene(CFieldMap* map);
// The group of every drawable model, layer-major for all layers; nothing for an empty group.
void DrawModelGroup(int group, int layer, std::uint32_t mask, void* user);
// The same for a group that writes depth without blending, each layer's floor pieces (models with
// `CModel::field_part`) drawn nearest the eye first (view-space z of their origins, stable), then the other models in their
// order: the hidden pixels of the floor's pieces behind then fail the depth test before they are
// shaded. Only ties of equal depth among the floor's pieces can draw otherwise. The floor's copies
// of one mesh draw merged (merged_floor.h), after the layer's other pieces.
void DrawModelGroupNearestFirst(int group, std::uint32_t mask, void* user);
// The same, each layer's subsets sorted farthest first (view-space z, stable).
void DrawModelGroupSorted(int group, int layer, std::uint32_t mask, void* user);
// The view-space z of a world point, by which the floor's pieces are drawn nearest first.
inline float ViewDepth(const D3DXVECTOR3& point, const D3DXMATRIX& view)
{
    return point.x * view._13 + point.y * view._23 + point.z * view._33 + view._43;
}
// The highest layer of the group over every model, -1 when it is empty.
int GetGroupMaxLayer(int group);
// The minification and magnification filters and the maximum anisotropy of stages first to last.
void SetSamplerFilters(DWORD first, DWORD last, DWORD minification, DWORD magnification, DWORD anisotropy);

} // namespace orvane::scene
