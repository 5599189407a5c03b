#pragma once
// ID3DXMesh-shaped meshes: vertices in one declared layout (stream 0), 16- or 32-bit triangle
// indices, one attribute per face and an attribute table. A mesh made for a device keeps its
// vertices and indices in a vertex and an index buffer of that device and draws a subset from them
// with DrawIndexedPrimitive, so the backend takes the bytes in once and again only after a lock
// that may write them; a mesh without a device (only computed with) keeps them in memory.
#include "platform/d3d9/device.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstddef>
#include <vector>

inline constexpr DWORD D3DXMESH_32BIT = 0x001;
inline constexpr DWORD D3DXMESH_DYNAMIC = 0x600; // vertex and index buffers dynamic
inline constexpr DWORD D3DXMESH_VB_DYNAMIC = 0x200;
inline constexpr DWORD D3DXMESH_IB_DYNAMIC = 0x400;
inline constexpr DWORD D3DXMESH_MANAGED = 0x220;
inline constexpr DWORD D3DXMESH_SYSTEMMEM = 0x110;
inline constexpr UINT MAX_FVF_DECL_SIZE = MAXD3DDECLLENGTH + 1;

struct D3DXATTRIBUTERANGE {
    DWORD AttribId;
    DWORD FaceStart;
    DWORD FaceCount;
    DWORD VertexStart;
    DWORD VertexCount;
};

class ID3DXMesh : public IUnknown {
public:
    ID3DXMesh(DWORD faces, DWORD vertices, DWORD options, std::vector<D3DVERTEXELEMENT9> elements, DWORD fvf,
              IDirect3DDevice9* device);

    DWORD GetNumFaces() const { return faces_; }
    DWORD GetNumVertices() const { return vertices_; }
    DWORD GetFVF() const { return fvf_; }
    // Copies the elements with the closing D3DDECL_END (at most MAX_FVF_DECL_SIZE entries).
    HRESULT GetDeclaration(D3DVERTEXELEMENT9* elements) const;
    DWORD GetNumBytesPerVertex() const { return stride_; }
    DWORD GetOptions() const { return options_; }
    HRESULT GetDevice(IDirect3DDevice9** device);

    HRESULT LockVertexBuffer(DWORD flags, void** data);
    HRESULT UnlockVertexBuffer();
    HRESULT LockIndexBuffer(DWORD flags, void** data);
    HRESULT UnlockIndexBuffer();
    HRESULT LockAttributeBuffer(DWORD flags, DWORD** data);
    HRESULT UnlockAttributeBuffer();

    HRESULT GetAttributeTable(D3DXATTRIBUTERANGE* table, DWORD* count) const;
    // Three entries a face: the face across each edge (corner k to corner k + 1), 0xFFFFFFFF for
    // none. Vertices whose positions lie within `epsilon` of each other in every coordinate count
    // as one point; an edge shared by more than two faces pairs its faces in face order.
    HRESULT GenerateAdjacency(FLOAT epsilon, DWORD* adjacency) const;
    HRESULT SetAttributeTable(const D3DXATTRIBUTERANGE* table, DWORD count);
    HRESULT DrawSubset(DWORD attribute);

    // A copy in another layout: elements of the same usage, usage index and type are copied,
    // new ones start zeroed.
    HRESULT CloneMeshFVF(DWORD options, DWORD fvf, IDirect3DDevice9* device, ID3DXMesh** out) const;
    HRESULT CloneMesh(DWORD options, const D3DVERTEXELEMENT9* declaration, IDirect3DDevice9* device,
                      ID3DXMesh** out) const;

    // The layer's own view.
    const std::vector<D3DVERTEXELEMENT9>& elements() const { return elements_; }
    // The writable forms count as a write, as a lock without D3DLOCK_READONLY does.
    std::byte* vertex_data();
    const std::byte* vertex_data() const;
    std::byte* index_data();
    const std::byte* index_data() const;

private:
    ~ID3DXMesh() override;
    HRESULT clone(DWORD options, std::vector<D3DVERTEXELEMENT9> elements, DWORD fvf, IDirect3DDevice9* device,
                  ID3DXMesh** out) const;

    DWORD faces_;
    DWORD vertices_;
    DWORD options_;
    std::vector<D3DVERTEXELEMENT9> elements_; // without D3DDECL_END
    DWORD fvf_;
    DWORD stride_;
    IDirect3DDevice9* device_;
    IDirect3DVertexDeclaration9* declaration_ = nullptr;
    IDirect3DVertexBuffer9* vertex_buffer_ = nullptr; // with a device
    IDirect3DIndexBuffer9* index_buffer_ = nullptr;
    std::vector<std::byte> vertex_memory_; // without one
    std::vector<std::byte> index_memory_;
    std::vector<DWORD> attributes_;
    std::vector<D3DXATTRIBUTERANGE> table_;
    // The table's positions ordered by attribute (table order within one), so that drawing every
    // subset of a mesh with many does not scan the table once a subset.
    std::vector<std::size_t> table_by_attribute_;
};

// A mesh of that size in the layout of an FVF code or a declaration; the device may be null
// for meshes that are only computed with, never drawn.
HRESULT D3DXCreateMeshFVF(DWORD faces, DWORD vertices, DWORD options, DWORD fvf, IDirect3DDevice9* device,
                          ID3DXMesh** out);
HRESULT D3DXCreateMesh(DWORD faces, DWORD vertices, DWORD options, const D3DVERTEXELEMENT9* declaration,
                       IDirect3DDevice9* device, ID3DXMesh** out);

// The nearest face of the attribute's subset that the ray from `position` along `direction`
// meets at any distance (not behind the start): `hit`, and when hit the face, its barycentric
// u and v (the point is v0 + u (v1 - v0) + v (v2 - v0)) and the distance in direction lengths.
// The list of every hit is not kept here: `all_hits` must be null; `hit_count` gets 0 or 1.
HRESULT D3DXIntersectSubset(ID3DXMesh* mesh, DWORD attribute, const D3DXVECTOR3* position,
                            const D3DXVECTOR3* direction, BOOL* hit, DWORD* face, float* u, float* v, float* distance,
                            void** all_hits, DWORD* hit_count);

namespace orvane::platform::d3dx {

// The element list of a declaration up to D3DDECL_END; empty when it has none within
// MAX_FVF_DECL_SIZE entries.
std::vector<D3DVERTEXELEMENT9> declaration_elements(const D3DVERTEXELEMENT9* declaration);
// Bytes of one vertex of a stream-0 layout: the end of its furthest element.
UINT declaration_stride(const std::vector<D3DVERTEXELEMENT9>& elements);
// Copies the elements with the closing D3DDECL_END.
HRESULT copy_declaration(const std::vector<D3DVERTEXELEMENT9>& elements, D3DVERTEXELEMENT9* out);
// The offset of the element with that usage and index, -1 when absent.
int element_offset(const std::vector<D3DVERTEXELEMENT9>& elements, BYTE usage, BYTE usage_index);

} // namespace orvane::platform::d3dx
