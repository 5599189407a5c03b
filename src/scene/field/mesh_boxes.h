#pragma once
// Boxes around mesh vertices: a whole mesh (optionally transformed), a list of its vertices,
// and every container below a frame in the device's world space.
#include "device/d3d/mesh/d3dobject.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvane::scene {

// The box of the mesh's vertex positions, each transformed by `matrix` when given; the lock's
// result.
HRESULT ComputeMeshVertexBox(ID3DXMesh* mesh, const D3DXMATRIX* matrix, D3DXVECTOR3* minimum, D3DXVECTOR3* maximum);
// The box of the listed vertices of the container's mesh, untransformed (FLT_MAX and -FLT_MAX
// for an empty list); the lock's result.
HRESULT ComputeSubsetBox(D3DMesh* container, std::span<const std::uint32_t> vertices, D3DXVECTOR3* minimum,
                         D3DXVECTOR3* maximum);
// Widens a box the caller set up by every container below the frame, in the space of the
// device's current world transform.
HRESULT ComputeBoundingBoxMesh(d3d::frame_t* frame, D3DXVECTOR3* minimum, D3DXVECTOR3* maximum);
// The sorted distinct vertices of every face whose attribute-table entry has the attribute.
std::vector<std::uint32_t> subset_vertices(ID3DXMesh* mesh, const std::vector<D3DXATTRIBUTERANGE>& table,
                                           DWORD attribute);
// The device's world transform as the application object keeps it (identity without one).
D3DXMATRIX current_world();

} // namespace orvane::scene
