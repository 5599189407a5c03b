#pragma once
// One mesh from a whole X file: every mesh of the file placed by its frames and joined.
#include "platform/d3dx/d3dx_buffer.h"
#include "platform/d3dx/d3dx_hierarchy.h"
#include "platform/d3dx/d3dx_mesh.h"

// The meshes of every frame (depth first: a frame, its children, then its siblings), their
// positions and normals moved by the frames' combined transforms, joined into one mesh in the
// first mesh's vertex layout; each mesh's attribute ids follow the materials of the meshes before
// it. `materials` holds the D3DXMATERIAL records followed by their texture names; `adjacency`
// three entries a face, for points that coincide exactly. Effect instances are not read from X
// files here: `effect_instances` must be null. The device may be null for a mesh only computed with.
HRESULT D3DXLoadMeshFromXInMemory(const void* data, DWORD size, DWORD options, IDirect3DDevice9* device,
                                  ID3DXBuffer** adjacency, ID3DXBuffer** materials, ID3DXBuffer** effect_instances,
                                  DWORD* material_count, ID3DXMesh** mesh);
