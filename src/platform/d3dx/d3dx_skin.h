#pragma once
// ID3DXSkinInfo-shaped skinning data: bones with names, offset matrices and weighted vertices,
// and the processor skinning that writes deformed positions and normals from a bind-pose vertex
// array into another of the same layout.
#include "platform/d3dx/d3dx_math.h"
#include "platform/d3dx/d3dx_mesh.h"

#include <mutex>
#include <string>
#include <vector>

class ID3DXSkinInfo : public IUnknown {
public:
    ID3DXSkinInfo(DWORD vertices, std::vector<D3DVERTEXELEMENT9> elements, DWORD fvf, DWORD bones);

    DWORD GetNumBones() const { return static_cast<DWORD>(bones_.size()); }
    DWORD GetNumVertices() const { return vertices_; }
    const char* GetBoneName(DWORD bone) const;
    HRESULT SetBoneName(DWORD bone, const char* name);
    const D3DXMATRIX* GetBoneOffsetMatrix(DWORD bone) const;
    HRESULT SetBoneOffsetMatrix(DWORD bone, const D3DXMATRIX* matrix);
    DWORD GetNumBoneInfluences(DWORD bone) const;
    HRESULT GetBoneInfluence(DWORD bone, DWORD* vertices, float* weights) const;
    // Vertex indices must be below the vertex count.
    HRESULT SetBoneInfluence(DWORD bone, DWORD count, const DWORD* vertices, const float* weights);
    HRESULT GetMaxVertexInfluences(DWORD* most) const;

    DWORD GetFVF() const { return fvf_; }
    HRESULT GetDeclaration(D3DVERTEXELEMENT9* elements) const;
    HRESULT SetFVF(DWORD fvf);
    HRESULT SetDeclaration(const D3DVERTEXELEMENT9* elements);

    // Positions (and normals, when the layout has them) of every influenced vertex become the
    // weighted sum of its bind pose through the bone matrices; everything else is copied.
    // `normal_transforms` may be null: the bone matrices then turn the normals too.
    HRESULT UpdateSkinnedMesh(const D3DXMATRIX* bone_transforms, const D3DXMATRIX* normal_transforms,
                              const void* source, void* destination) const;
    HRESULT Clone(ID3DXSkinInfo** out) const;

private:
    ~ID3DXSkinInfo() override = default;
    struct bone_t {
        std::string name;
        D3DXMATRIX offset;
        std::vector<DWORD> vertices;
        std::vector<float> weights;
    };
    struct influence_t {
        DWORD bone;
        float weight;
    };
    // The influences grouped by vertex, built on first use after a change.
    void build_vertex_table() const;

    DWORD vertices_;
    std::vector<D3DVERTEXELEMENT9> elements_;
    DWORD fvf_;
    UINT stride_;
    std::vector<bone_t> bones_;

    mutable std::mutex table_lock_;
    mutable bool table_ready_ = false;
    mutable std::vector<DWORD> vertex_first_; // vertices_ + 1 entries
    mutable std::vector<influence_t> influences_;
};

HRESULT D3DXCreateSkinInfoFVF(DWORD vertices, DWORD fvf, DWORD bones, ID3DXSkinInfo** out);
HRESULT D3DXCreateSkinInfo(DWORD vertices, const D3DVERTEXELEMENT9* declaration, DWORD bones, ID3DXSkinInfo** out);
