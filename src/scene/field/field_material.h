#pragma once
// Binding a field mesh's subsets to their material text: the block of the subset's material
// name or texture file, the render group, layer and flags the device allows, the draw callbacks,
// the vertex elements the shaders need, the extra textures, and what the load context learns
// of features and water.
#include "scene/field/field_map.h"
#include "scene/field/model_records.h"

#include <string>
#include <vector>

namespace orvane::scene {

// A subset's copy of its block's settings, with what the binding adds.
struct SFieldMaterialExtend : subset_extension_t, SCommonMaterialExtend {
    const SCommonMaterialExtend* common() const override { return this; }

    std::int32_t group = 1;
    // A bump subset's vertex colours as loaded, one per vertex of the mesh; empty until made.
    std::vector<D3DCOLOR> bump_colours;
};

// The model layer's material hook of field loads; `user` is the SFieldLoadContext. Always 0.
HRESULT BindFieldMaterial(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user);

// The animation frame files of a base texture: its name's trailing digits give the first number
// and the width it is written in (none: from 0, unpadded), in the base texture's folder.
std::vector<std::string> AnimationFrameFiles(const std::string& base_texture, std::size_t count);

// The flags the device allows: the shader-only bits without shader 2.0, pocket and clip without
// a stencil buffer.
std::uint32_t FilterMaterialFlags(std::uint32_t flags);
// The back buffer's depth format has stencil bits.
bool DepthHasStencil();

// Grows the layout of the container's meshes by the elements the flags need and fills them;
// false when the mesh could not be copied into the new layout (it keeps its own).
bool GrowFieldVertexFormat(D3DMesh* container, std::uint32_t flags);

// Swaps the tangent frame into the form the field shaders read: TANGENT holds -(N x T) and
// BINORMAL the tangent turned about the normal by atan2(-N.z, N.x). E_FAIL without NORMAL,
// TANGENT and BINORMAL.
HRESULT FixTangentFrame(ID3DXMesh* mesh);

} // namespace orvane::scene
