#include "scene/field/material_helpers.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/file_name_part.h"
#include "scene/field/model.h"

#include <cmath>
#include <array>
#include <cstring>

namespace orvane::scene {

std::string JoinToFolder(std::string_view folder_path, std::string_view file_path)
{
    const std::string_view folder = folder_path.substr(0, folder_path.size() - d3d::file_name_part(folder_path).size());
    return std::string(folder) + std::string(d3d::file_name_part(file_path));
}

HRESULT SetSubsetNormals(ID3DXMesh* mesh, std::span<const std::uint32_t> vertices, const D3DXVECTOR3& normal)
{
    const int offset = D3D_FindDeclElement(mesh, D3DDECLUSAGE_NORMAL, 0);
    if (offset < 0)
        return E_FAIL;
    void* data = nullptr;
    if (const HRESULT result = mesh->LockVertexBuffer(0, &data); FAILED(result))
        return result;
    auto* bytes = static_cast<std::byte*>(data);
    for (const std::uint32_t vertex : vertices)
        if (vertex < mesh->GetNumVertices())
            std::memcpy(bytes + std::size_t(vertex) * mesh->GetNumBytesPerVertex() + std::size_t(offset), &normal,
                        sizeof(D3DVECTOR));
    return mesh->UnlockVertexBuffer();
}

void MakeScrollMatrix(D3DXMATRIX* out, bool warp, float speed_u, float speed_v, double time, bool wide)
{
    const auto fraction = [](double x) { return float(x - std::trunc(x)); };
    const float u = fraction(double(speed_u) * time);
    const float v = fraction(double(speed_v) * time);
    if (warp) {
        D3DXMATRIX scaling, turn;
        D3DXMatrixScaling(&scaling, wide ? 0.98f : 0.6f, wide ? 0.98f : 0.5f, 0.0f);
        D3DXMatrixRotationZ(&turn, 0.062831856f);
        *out = scaling * turn;
    } else {
        D3DXMatrixIdentity(out);
    }
    out->_31 = u;
    out->_32 = v;
}

D3DXMATRIX StageTextureTransform(DWORD stage)
{
    D3DXMATRIX matrix;
    D3DXMatrixIdentity(&matrix);
    DWORD flags = 0;
    if (IDirect3DDevice9* device = D3D_GetDevice();
        device && SUCCEEDED(device->GetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, &flags)) && flags != 0)
        device->GetTransform(D3DTRANSFORMSTATETYPE(D3DTS_TEXTURE0 + stage), &matrix);
    return matrix;
}

namespace {

// Render states changed for one draw, put back in the order they were first changed.
class state_changes_t {
public:
    explicit state_changes_t(IDirect3DDevice9* device) : device_(device) {}
    state_changes_t(const state_changes_t&) = delete;
    state_changes_t& operator=(const state_changes_t&) = delete;
    ~state_changes_t()
    {
        for (std::size_t i = 0; i < count_; ++i)
            device_->SetRenderState(saved_[i].state, saved_[i].value);
    }

    void set(D3DRENDERSTATETYPE state, DWORD value)
    {
        bool known = false;
        for (std::size_t i = 0; i < count_; ++i)
            known = known || saved_[i].state == state;
        DWORD old = 0;
        if (!known && count_ < saved_.size() && SUCCEEDED(device_->GetRenderState(state, &old)))
            saved_[count_++] = {state, old};
        device_->SetRenderState(state, value);
    }
    // Puts one state back now (the end puts it back once more).
    void restore(D3DRENDERSTATETYPE state)
    {
        for (std::size_t i = 0; i < count_; ++i)
            if (saved_[i].state == state)
                device_->SetRenderState(state, saved_[i].value);
    }

private:
    struct saved_t {
        D3DRENDERSTATETYPE state;
        DWORD value;
    };
    IDirect3DDevice9* device_;
    std::array<saved_t, 5> saved_{};
    std::size_t count_ = 0;
};

} // namespace

HRESULT DrawSubsetWithStates(D3DMesh* container, const SModelSubset& subset, bool mirrored, bool flip)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return E_FAIL;
    static const SCommonMaterialExtend no_overrides;
    const SCommonMaterialExtend* found = subset.owned ? subset.owned->common() : nullptr;
    const SCommonMaterialExtend& common = found ? *found : no_overrides;
    const DWORD b = (mirrored != flip) ? 1 : 0;
    const DWORD first = 2 + b, second = 3 - b;
    ID3DXMesh* mesh = DrawnMeshOf(container);
    const DWORD attribute = DWORD(subset.subset);
    const auto draw = [&] { return mesh->DrawSubset(attribute); };
    const auto draw_twice = [&](DWORD cull_a, DWORD cull_b, state_changes_t& states) {
        states.set(D3DRS_CULLMODE, cull_a);
        const HRESULT result = draw();
        states.set(D3DRS_CULLMODE, cull_b);
        return FAILED(result) ? result : draw();
    };

    // Declared in reverse: the cull mode is put back first, then depth test, depth write and blend.
    state_changes_t blend(device), depth_write(device), depth_test(device), cull(device);
    if (common.zenable != not_given)
        depth_test.set(D3DRS_ZENABLE, DWORD(common.zenable));
    if (common.zwrite != not_given) {
        depth_write.set(D3DRS_ZWRITEENABLE, common.zwrite != 0 ? TRUE : FALSE);
        if (common.zwrite == 2) {
            blend.set(D3DRS_SRCBLEND, D3DBLEND_ZERO);
            blend.set(D3DRS_DESTBLEND, D3DBLEND_ONE);
        }
    }
    if (common.cull == 12)
        return draw_twice(first, second, cull);
    if (common.cull == 13)
        return draw_twice(second, first, cull);
    if (common.cull != not_given) {
        DWORD value = DWORD(common.cull);
        if (flip && (value == 2 || value == 3))
            value = 5 - value;
        cull.set(D3DRS_CULLMODE, value);
        return draw();
    }
    if (subset.group >= 8 && subset.group <= 11)
        return draw_twice(first, second, cull);
    if (subset.group == 2 && common.zwrite != 2) {
        blend.set(D3DRS_SRCBLEND, D3DBLEND_ZERO);
        blend.set(D3DRS_DESTBLEND, D3DBLEND_ONE);
        const HRESULT result = draw();
        blend.restore(D3DRS_SRCBLEND);
        blend.restore(D3DRS_DESTBLEND);
        return FAILED(result) ? result : draw();
    }
    return draw();
}

} // namespace orvane::scene
