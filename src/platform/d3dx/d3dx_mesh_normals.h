#pragma once
// Vertex normals and tangent frames computed from a mesh's faces and written into its own
// elements, in place: vertices are never split, so the adjacency only has to be well formed.
#include "platform/d3dx/d3dx_mesh.h"

// Every vertex's NORMAL (usage index 0, FLOAT3): the normalised sum of the normals of the faces
// around it, each weighted by the face's angle at the vertex. D3DERR_INVALIDCALL without a
// position or normal element.
HRESULT D3DXComputeNormals(ID3DXMesh* mesh, const DWORD* adjacency);

// The directions in which the texture coordinates of stage `texture_stage` grow: u into the
// TANGENT element of `tangent_index`, v into the BINORMAL element of `binormal_index`
// (D3DX_DEFAULT: not written), angle-weighted over the faces around each vertex, the tangent made
// orthogonal to the vertex normal and the binormal its cross product with the normal, turned to
// v's side. With `wrap` the coordinates wrap in u and v: a step of more than half the texture
// goes the short way round (a face that this folds flat keeps its own coordinates). D3DERR_INVALIDCALL without positions, those coordinates or either
// output element.
HRESULT D3DXComputeTangent(ID3DXMesh* mesh, DWORD texture_stage, DWORD tangent_index, DWORD binormal_index, DWORD wrap,
                           const DWORD* adjacency);
