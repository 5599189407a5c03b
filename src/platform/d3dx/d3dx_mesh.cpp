#include "platform/d3dx/d3dx_mesh.h"

#include "platform/d3d9/vertex_format.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace orvane::platform::d3dx {

std::vector<D3DVERTEXELEMENT9> declaration_elements(const D3DVERTEXELEMENT9* declaration)
{
    std::vector<D3DVERTEXELEMENT9> elements;
    for (UINT i = 0; i < MAX_FVF_DECL_SIZE; ++i) {
        if (declaration[i].Stream == 0xFF)
            return elements;
        elements.push_back(declaration[i]);
    }
    return {};
}

UINT declaration_stride(const std::vector<D3DVERTEXELEMENT9>& elements)
{
    UINT stride = 0;
    for (const D3DVERTEXELEMENT9& element : elements)
        if (element.Stream == 0)
            stride = std::max(stride, UINT(element.Offset) + d3d9::element_size(element.Type));
    return stride;
}

HRESULT copy_declaration(const std::vector<D3DVERTEXELEMENT9>& elements, D3DVERTEXELEMENT9* out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    std::copy(elements.begin(), elements.end(), out);
    out[elements.size()] = D3DDECL_END;
    return S_OK;
}

int element_offset(const std::vector<D3DVERTEXELEMENT9>& elements, BYTE usage, BYTE usage_index)
{
    for (const D3DVERTEXELEMENT9& element : elements)
        if (element.Stream == 0 && element.Usage == usage && element.UsageIndex == usage_index)
            return element.Offset;
    return -1;
}

} // namespace orvane::platform::d3dx

using namespace orvane::platform;

ID3DXMesh::ID3DXMesh(DWORD faces, DWORD vertices, DWORD options, std::vector<D3DVERTEXELEMENT9> elements, DWORD fvf,
                     IDirect3DDevice9* device)
    : faces_(faces),
      vertices_(vertices),
      options_(options),
      elements_(std::move(elements)),
      fvf_(fvf),
      stride_(d3dx::declaration_stride(elements_)),
      device_(device)
{
    const std::size_t vertex_bytes = std::size_t(vertices) * stride_;
    const std::size_t index_bytes = std::size_t(faces) * 3 * ((options & D3DXMESH_32BIT) ? 4 : 2);
    attributes_.resize(faces);
    if (!device_) {
        vertex_memory_.resize(vertex_bytes);
        index_memory_.resize(index_bytes);
    } else {
        device_->AddRef();
        // Made directly rather than through CreateVertexBuffer: a mesh is not a buffer its caller
        // asked the device for, and a driver's refusal of those must not fail it.
        vertex_buffer_ = new IDirect3DVertexBuffer9(device_, UINT(vertex_bytes),
                                                    (options & D3DXMESH_VB_DYNAMIC) ? D3DUSAGE_DYNAMIC : 0, fvf,
                                                    D3DPOOL_MANAGED);
        index_buffer_ = new IDirect3DIndexBuffer9(device_, UINT(index_bytes),
                                                  (options & D3DXMESH_IB_DYNAMIC) ? D3DUSAGE_DYNAMIC : 0,
                                                  (options & D3DXMESH_32BIT) ? D3DFMT_INDEX32 : D3DFMT_INDEX16,
                                                  D3DPOOL_MANAGED);
        if (fvf_ == 0) {
            std::vector<D3DVERTEXELEMENT9> closed = elements_;
            closed.push_back(D3DDECL_END);
            device_->CreateVertexDeclaration(closed.data(), &declaration_);
        }
    }
}

ID3DXMesh::~ID3DXMesh()
{
    if (declaration_)
        declaration_->Release();
    if (vertex_buffer_)
        vertex_buffer_->Release();
    if (index_buffer_)
        index_buffer_->Release();
    if (device_)
        device_->Release();
}

HRESULT ID3DXMesh::GetDeclaration(D3DVERTEXELEMENT9* elements) const
{
    return d3dx::copy_declaration(elements_, elements);
}

HRESULT ID3DXMesh::GetDevice(IDirect3DDevice9** device)
{
    if (!device || !device_)
        return D3DERR_INVALIDCALL;
    device_->AddRef();
    *device = device_;
    return S_OK;
}

const std::byte* ID3DXMesh::vertex_data() const
{
    return vertex_buffer_ ? vertex_buffer_->data() : vertex_memory_.data();
}

std::byte* ID3DXMesh::vertex_data()
{
    return vertex_buffer_ ? vertex_buffer_->data_for_writing() : vertex_memory_.data();
}

const std::byte* ID3DXMesh::index_data() const
{
    return index_buffer_ ? index_buffer_->data() : index_memory_.data();
}

std::byte* ID3DXMesh::index_data()
{
    return index_buffer_ ? index_buffer_->data_for_writing() : index_memory_.data();
}

// A lock that may write marks the bytes changed as it is taken: the draws after it take them in again.
HRESULT ID3DXMesh::LockVertexBuffer(DWORD flags, void** data)
{
    if (!data)
        return D3DERR_INVALIDCALL;
    *data = (flags & D3DLOCK_READONLY) ? const_cast<std::byte*>(std::as_const(*this).vertex_data()) : vertex_data();
    return S_OK;
}

HRESULT ID3DXMesh::UnlockVertexBuffer() { return S_OK; }

HRESULT ID3DXMesh::LockIndexBuffer(DWORD flags, void** data)
{
    if (!data)
        return D3DERR_INVALIDCALL;
    *data = (flags & D3DLOCK_READONLY) ? const_cast<std::byte*>(std::as_const(*this).index_data()) : index_data();
    return S_OK;
}

HRESULT ID3DXMesh::UnlockIndexBuffer() { return S_OK; }

HRESULT ID3DXMesh::LockAttributeBuffer(DWORD, DWORD** data)
{
    if (!data)
        return D3DERR_INVALIDCALL;
    *data = attributes_.data();
    return S_OK;
}

HRESULT ID3DXMesh::UnlockAttributeBuffer() { return S_OK; }

HRESULT ID3DXMesh::GetAttributeTable(D3DXATTRIBUTERANGE* table, DWORD* count) const
{
    if (!count)
        return D3DERR_INVALIDCALL;
    if (table)
        std::copy(table_.begin(), table_.end(), table);
    *count = static_cast<DWORD>(table_.size());
    return S_OK;
}

HRESULT ID3DXMesh::SetAttributeTable(const D3DXATTRIBUTERANGE* table, DWORD count)
{
    if (!table && count)
        return D3DERR_INVALIDCALL;
    for (DWORD i = 0; i < count; ++i)
        if (table[i].FaceStart > faces_ || table[i].FaceCount > faces_ - table[i].FaceStart ||
            table[i].VertexStart > vertices_ || table[i].VertexCount > vertices_ - table[i].VertexStart)
            return D3DERR_INVALIDCALL;
    table_.assign(table, table + count);
    table_by_attribute_.resize(count);
    for (DWORD i = 0; i < count; ++i)
        table_by_attribute_[i] = i;
    // Table order within one attribute; sorted in place, so a table set again at the same size
    // allocates nothing.
    std::sort(table_by_attribute_.begin(), table_by_attribute_.end(), [this](std::size_t a, std::size_t b) {
        return table_[a].AttribId < table_[b].AttribId || (table_[a].AttribId == table_[b].AttribId && a < b);
    });
    return S_OK;
}

HRESULT ID3DXMesh::DrawSubset(DWORD attribute)
{
    if (!device_)
        return D3DERR_INVALIDCALL;
    const HRESULT layout = fvf_ ? device_->SetFVF(fvf_) : device_->SetVertexDeclaration(declaration_);
    if (FAILED(layout))
        return layout;
    // From the mesh's own buffers, so the backend keeps its copy of the bytes from draw to draw.
    device_->SetStreamSource(0, vertex_buffer_, 0, stride_);
    device_->SetIndices(index_buffer_);
    const auto first = std::partition_point(table_by_attribute_.begin(), table_by_attribute_.end(),
                                            [&](std::size_t i) { return table_[i].AttribId < attribute; });
    for (auto at = first; at != table_by_attribute_.end() && table_[*at].AttribId == attribute; ++at) {
        const D3DXATTRIBUTERANGE& range = table_[*at];
        if (range.FaceCount == 0)
            continue;
        // Indices are absolute; the vertex range only narrows what the draw may touch.
        const HRESULT result = device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, range.VertexStart,
                                                             range.VertexCount, range.FaceStart * 3, range.FaceCount);
        if (FAILED(result))
            return result;
    }
    return S_OK;
}

HRESULT ID3DXMesh::clone(DWORD options, std::vector<D3DVERTEXELEMENT9> elements, DWORD fvf,
                         IDirect3DDevice9* device, ID3DXMesh** out) const
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (elements.empty())
        return D3DERR_INVALIDCALL;
    if (vertices_ > 0xFFFF && !(options & D3DXMESH_32BIT))
        return D3DERR_INVALIDCALL;
    auto* copy = new ID3DXMesh(faces_, vertices_, options, std::move(elements), fvf, device);
    const std::byte* vertices = vertex_data();
    std::byte* copy_vertices = copy->vertex_data();
    // Elements found in both layouts with the same type carry over.
    for (const D3DVERTEXELEMENT9& target : copy->elements_) {
        const auto source = std::find_if(elements_.begin(), elements_.end(), [&](const D3DVERTEXELEMENT9& e) {
            return e.Usage == target.Usage && e.UsageIndex == target.UsageIndex && e.Type == target.Type;
        });
        if (source == elements_.end())
            continue;
        const UINT size = d3d9::element_size(target.Type);
        for (DWORD v = 0; v < vertices_; ++v)
            std::memcpy(copy_vertices + std::size_t(v) * copy->stride_ + target.Offset,
                        vertices + std::size_t(v) * stride_ + source->Offset, size);
    }
    const bool wide_in = (options_ & D3DXMESH_32BIT) != 0;
    const bool wide_out = (options & D3DXMESH_32BIT) != 0;
    const std::byte* indices = index_data();
    std::byte* copy_indices = copy->index_data();
    for (std::size_t i = 0; i < std::size_t(faces_) * 3; ++i) {
        DWORD index = 0;
        if (wide_in)
            std::memcpy(&index, indices + i * 4, 4);
        else {
            WORD narrow;
            std::memcpy(&narrow, indices + i * 2, 2);
            index = narrow;
        }
        if (wide_out)
            std::memcpy(copy_indices + i * 4, &index, 4);
        else {
            const WORD narrow = static_cast<WORD>(index);
            std::memcpy(copy_indices + i * 2, &narrow, 2);
        }
    }
    copy->attributes_ = attributes_;
    copy->table_ = table_;
    copy->table_by_attribute_ = table_by_attribute_;
    *out = copy;
    return S_OK;
}

HRESULT ID3DXMesh::CloneMeshFVF(DWORD options, DWORD fvf, IDirect3DDevice9* device, ID3DXMesh** out) const
{
    auto elements = d3d9::fvf_elements(fvf);
    if (!elements) {
        if (out)
            *out = nullptr;
        return D3DERR_INVALIDCALL;
    }
    return clone(options, std::move(*elements), fvf, device, out);
}

HRESULT ID3DXMesh::CloneMesh(DWORD options, const D3DVERTEXELEMENT9* declaration, IDirect3DDevice9* device,
                             ID3DXMesh** out) const
{
    if (!declaration) {
        if (out)
            *out = nullptr;
        return D3DERR_INVALIDCALL;
    }
    return clone(options, d3dx::declaration_elements(declaration), 0, device, out);
}

HRESULT D3DXCreateMeshFVF(DWORD faces, DWORD vertices, DWORD options, DWORD fvf, IDirect3DDevice9* device,
                          ID3DXMesh** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    auto elements = d3d9::fvf_elements(fvf);
    if (!elements || faces == 0 || vertices == 0 || (vertices > 0xFFFF && !(options & D3DXMESH_32BIT)))
        return D3DERR_INVALIDCALL;
    *out = new ID3DXMesh(faces, vertices, options, std::move(*elements), fvf, device);
    return S_OK;
}

HRESULT D3DXCreateMesh(DWORD faces, DWORD vertices, DWORD options, const D3DVERTEXELEMENT9* declaration,
                       IDirect3DDevice9* device, ID3DXMesh** out)
{
    if (!out || !declaration)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    auto elements = d3dx::declaration_elements(declaration);
    if (elements.empty() || faces == 0 || vertices == 0 || (vertices > 0xFFFF && !(options & D3DXMESH_32BIT)))
        return D3DERR_INVALIDCALL;
    *out = new ID3DXMesh(faces, vertices, options, std::move(elements), 0, device);
    return S_OK;
}
