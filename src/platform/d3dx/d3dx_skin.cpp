#include "platform/d3dx/d3dx_skin.h"

#include "platform/d3d9/vertex_format.h"

#include <algorithm>
#include <cstring>

using namespace orvane::platform;

ID3DXSkinInfo::ID3DXSkinInfo(DWORD vertices, std::vector<D3DVERTEXELEMENT9> elements, DWORD fvf, DWORD bones)
    : vertices_(vertices), elements_(std::move(elements)), fvf_(fvf), stride_(d3dx::declaration_stride(elements_))
{
    bones_.resize(bones);
    for (bone_t& bone : bones_)
        D3DXMatrixIdentity(&bone.offset);
}

const char* ID3DXSkinInfo::GetBoneName(DWORD bone) const
{
    return bone < bones_.size() ? bones_[bone].name.c_str() : nullptr;
}

HRESULT ID3DXSkinInfo::SetBoneName(DWORD bone, const char* name)
{
    if (bone >= bones_.size() || !name)
        return D3DERR_INVALIDCALL;
    bones_[bone].name = name;
    return S_OK;
}

const D3DXMATRIX* ID3DXSkinInfo::GetBoneOffsetMatrix(DWORD bone) const
{
    return bone < bones_.size() ? &bones_[bone].offset : nullptr;
}

HRESULT ID3DXSkinInfo::SetBoneOffsetMatrix(DWORD bone, const D3DXMATRIX* matrix)
{
    if (bone >= bones_.size() || !matrix)
        return D3DERR_INVALIDCALL;
    bones_[bone].offset = *matrix;
    return S_OK;
}

DWORD ID3DXSkinInfo::GetNumBoneInfluences(DWORD bone) const
{
    return bone < bones_.size() ? static_cast<DWORD>(bones_[bone].vertices.size()) : 0;
}

HRESULT ID3DXSkinInfo::GetBoneInfluence(DWORD bone, DWORD* vertices, float* weights) const
{
    if (bone >= bones_.size() || !vertices || !weights)
        return D3DERR_INVALIDCALL;
    std::copy(bones_[bone].vertices.begin(), bones_[bone].vertices.end(), vertices);
    std::copy(bones_[bone].weights.begin(), bones_[bone].weights.end(), weights);
    return S_OK;
}

HRESULT ID3DXSkinInfo::SetBoneInfluence(DWORD bone, DWORD count, const DWORD* vertices, const float* weights)
{
    if (bone >= bones_.size() || (count && (!vertices || !weights)))
        return D3DERR_INVALIDCALL;
    for (DWORD i = 0; i < count; ++i)
        if (vertices[i] >= vertices_)
            return D3DERR_INVALIDCALL;
    bones_[bone].vertices.assign(vertices, vertices + count);
    bones_[bone].weights.assign(weights, weights + count);
    std::lock_guard guard(table_lock_);
    table_ready_ = false;
    return S_OK;
}

HRESULT ID3DXSkinInfo::GetMaxVertexInfluences(DWORD* most) const
{
    if (!most)
        return D3DERR_INVALIDCALL;
    build_vertex_table();
    DWORD largest = 0;
    for (DWORD v = 0; v < vertices_; ++v)
        largest = std::max(largest, vertex_first_[v + 1] - vertex_first_[v]);
    *most = largest;
    return S_OK;
}

HRESULT ID3DXSkinInfo::GetDeclaration(D3DVERTEXELEMENT9* elements) const
{
    return d3dx::copy_declaration(elements_, elements);
}

HRESULT ID3DXSkinInfo::SetFVF(DWORD fvf)
{
    auto elements = d3d9::fvf_elements(fvf);
    if (!elements)
        return D3DERR_INVALIDCALL;
    elements_ = std::move(*elements);
    fvf_ = fvf;
    stride_ = d3dx::declaration_stride(elements_);
    return S_OK;
}

HRESULT ID3DXSkinInfo::SetDeclaration(const D3DVERTEXELEMENT9* elements)
{
    if (!elements)
        return D3DERR_INVALIDCALL;
    auto list = d3dx::declaration_elements(elements);
    if (list.empty())
        return D3DERR_INVALIDCALL;
    elements_ = std::move(list);
    fvf_ = 0;
    stride_ = d3dx::declaration_stride(elements_);
    return S_OK;
}

void ID3DXSkinInfo::build_vertex_table() const
{
    std::lock_guard guard(table_lock_);
    if (table_ready_)
        return;
    vertex_first_.assign(std::size_t(vertices_) + 1, 0);
    for (const bone_t& bone : bones_)
        for (DWORD v : bone.vertices)
            ++vertex_first_[v + 1];
    for (DWORD v = 0; v < vertices_; ++v)
        vertex_first_[v + 1] += vertex_first_[v];
    influences_.resize(vertex_first_.back());
    std::vector<DWORD> filled(vertex_first_.begin(), vertex_first_.end() - 1);
    for (DWORD b = 0; b < bones_.size(); ++b)
        for (std::size_t i = 0; i < bones_[b].vertices.size(); ++i)
            influences_[filled[bones_[b].vertices[i]]++] = {b, bones_[b].weights[i]};
    table_ready_ = true;
}

HRESULT ID3DXSkinInfo::UpdateSkinnedMesh(const D3DXMATRIX* bone_transforms, const D3DXMATRIX* normal_transforms,
                                         const void* source, void* destination) const
{
    if (!bone_transforms || !source || !destination)
        return D3DERR_INVALIDCALL;
    const int position_at = d3dx::element_offset(elements_, D3DDECLUSAGE_POSITION, 0);
    if (position_at < 0)
        return D3DERR_INVALIDCALL;
    const int normal_at = d3dx::element_offset(elements_, D3DDECLUSAGE_NORMAL, 0);
    const D3DXMATRIX* normal_matrices = normal_transforms ? normal_transforms : bone_transforms;
    build_vertex_table();

    const auto* in = static_cast<const std::byte*>(source);
    auto* out = static_cast<std::byte*>(destination);
    if (in != out)
        std::memcpy(out, in, std::size_t(vertices_) * stride_);
    for (DWORD v = 0; v < vertices_; ++v) {
        const DWORD first = vertex_first_[v];
        const DWORD last = vertex_first_[v + 1];
        if (first == last)
            continue;
        const std::byte* vertex_in = in + std::size_t(v) * stride_;
        std::byte* vertex_out = out + std::size_t(v) * stride_;
        D3DXVECTOR3 position;
        std::memcpy(&position, vertex_in + position_at, sizeof position);
        D3DXVECTOR3 normal;
        if (normal_at >= 0)
            std::memcpy(&normal, vertex_in + normal_at, sizeof normal);
        float px = 0, py = 0, pz = 0, nx = 0, ny = 0, nz = 0;
        for (DWORD i = first; i < last; ++i) {
            const D3DXMATRIX& m = bone_transforms[influences_[i].bone];
            const float w = influences_[i].weight;
            px += w * (position.x * m._11 + position.y * m._21 + position.z * m._31 + m._41);
            py += w * (position.x * m._12 + position.y * m._22 + position.z * m._32 + m._42);
            pz += w * (position.x * m._13 + position.y * m._23 + position.z * m._33 + m._43);
            if (normal_at >= 0) {
                const D3DXMATRIX& n = normal_matrices[influences_[i].bone];
                nx += w * (normal.x * n._11 + normal.y * n._21 + normal.z * n._31);
                ny += w * (normal.x * n._12 + normal.y * n._22 + normal.z * n._32);
                nz += w * (normal.x * n._13 + normal.y * n._23 + normal.z * n._33);
            }
        }
        const D3DXVECTOR3 skinned(px, py, pz);
        std::memcpy(vertex_out + position_at, &skinned, sizeof skinned);
        if (normal_at >= 0) {
            const D3DXVECTOR3 turned(nx, ny, nz);
            std::memcpy(vertex_out + normal_at, &turned, sizeof turned);
        }
    }
    return S_OK;
}

HRESULT ID3DXSkinInfo::Clone(ID3DXSkinInfo** out) const
{
    if (!out)
        return D3DERR_INVALIDCALL;
    auto* copy = new ID3DXSkinInfo(vertices_, elements_, fvf_, 0);
    copy->bones_ = bones_;
    *out = copy;
    return S_OK;
}

HRESULT D3DXCreateSkinInfoFVF(DWORD vertices, DWORD fvf, DWORD bones, ID3DXSkinInfo** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    auto elements = d3d9::fvf_elements(fvf);
    if (!elements)
        return D3DERR_INVALIDCALL;
    *out = new ID3DXSkinInfo(vertices, std::move(*elements), fvf, bones);
    return S_OK;
}

HRESULT D3DXCreateSkinInfo(DWORD vertices, const D3DVERTEXELEMENT9* declaration, DWORD bones, ID3DXSkinInfo** out)
{
    if (!out || !declaration)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    auto elements = orvane::platform::d3dx::declaration_elements(declaration);
    if (elements.empty())
        return D3DERR_INVALIDCALL;
    *out = new ID3DXSkinInfo(vertices, std::move(elements), 0, bones);
    return S_OK;
}
