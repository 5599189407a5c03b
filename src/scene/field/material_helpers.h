#pragma once
// Small helpers of material binding and drawing: texture names beside a mesh, forced normals,
// scrolling texture matrices and one subset drawn under its material's depth, culling and
// blend overrides.
#include "scene/field/model_records.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvane::scene {

// The drive and folder of `folder_path` followed by the file name and extension of `file_path`.
std::string JoinToFolder(std::string_view folder_path, std::string_view file_path);
// Writes the normal into every listed vertex; E_FAIL when the mesh has no NORMAL element.
HRESULT SetSubsetNormals(ID3DXMesh* mesh, std::span<const std::uint32_t> vertices, const D3DXVECTOR3& normal);
// The texture transform of a scrolling texture at `time` seconds; the warp shrinks and turns it.
void MakeScrollMatrix(D3DXMATRIX* out, bool warp, float speed_u, float speed_v, double time, bool wide);
// A texture stage's transform while its transform flags use one, else the identity.
D3DXMATRIX StageTextureTransform(DWORD stage);
// Draws the subset under the overrides of its material (the common settings its owned record
// carries) and its render group; `mirrored` and `flip` swap the culling passes.
HRESULT DrawSubsetWithStates(D3DMesh* container, const SModelSubset& subset, bool mirrored, bool flip);

} // namespace orvane::scene
