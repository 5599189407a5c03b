#include "effect/toolkit/effect_field_map.h"

#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "effect/toolkit/effect_assets.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "scene/field/field_map.h"
#include "scene/field/mesh_boxes.h"
#include "scene/field/model.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// What no mesh container's alpha is: after a gradient, any uniform alpha is written again.
constexpr int no_uniform_alpha = -1;

void release_map(EffectFieldMap& holder)
{
    if (holder.map)
        holder.map->Release();
    holder.map = nullptr;
}

orvane::d3d::frame_t* model_root(const EffectFieldMap& holder)
{
    if (!holder.map || !holder.map->model || !holder.map->model->mesh)
        return nullptr;
    return holder.map->model->mesh->root;
}

void apply_below(orvane::d3d::frame_t* frame, const EffectFieldMap& holder)
{
    for (; frame; frame = static_cast<orvane::d3d::frame_t*>(frame->pFrameSibling)) {
        for (D3DXMESHCONTAINER* container = frame->pMeshContainer; container; container = container->pNextMeshContainer)
            ApplyEffectFieldMapAlpha(*static_cast<D3DMesh*>(container), holder);
        apply_below(static_cast<orvane::d3d::frame_t*>(frame->pFrameFirstChild), holder);
    }
}

// trunc(value) limited to 0..255; not a number counts as 0.
int limited_byte(float value)
{
    return value > 0.0f ? int(std::min(value, 255.0f)) : 0;
}

float component(const D3DXVECTOR3& v, std::int32_t axis)
{
    return axis == 0 ? v.x : axis == 2 ? v.z : v.y;
}

// The mesh whose colours the container's alpha writes: the source of a skinned one.
ID3DXMesh* coloured_mesh(D3DMesh& container)
{
    return container.pSkinInfo ? container.source_mesh : container.drawn_mesh();
}

void write_gradient(D3DMesh& container, const EffectFieldMap& holder)
{
    // Adds the colour element (white) when the mesh lacks it and records the saved colours.
    if (D3D_FindDeclElement(coloured_mesh(container), D3DDECLUSAGE_COLOR, 0) < 0 || container.saved_colors.empty())
        if (FAILED(container.SetAlpha(0x7FFFFFFF)))
            return;
    ID3DXMesh* mesh = coloured_mesh(container);
    const int colour_offset = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
    if (colour_offset < 0)
        return;
    if (orvane::d3d::skinning_jobs_pending())
        orvane::d3d::wait_skinning_jobs();
    void* data = nullptr;
    if (FAILED(mesh->LockVertexBuffer(0, &data)))
        return;
    auto* bytes = static_cast<std::byte*>(data);
    const DWORD stride = mesh->GetNumBytesPerVertex();
    const std::size_t count = std::min<std::size_t>(mesh->GetNumVertices(), container.saved_colors.size());
    const float low = component(holder.boxMin, holder.axis);
    const float extent = component(holder.boxMax, holder.axis) - low;
    for (std::size_t i = 0; i < count; ++i) {
        std::byte* vertex = bytes + i * stride;
        D3DXVECTOR3 position;
        std::memcpy(&position, vertex, sizeof position);
        const float t = (component(position, holder.axis) - low) / extent;
        const float factor = std::clamp(holder.ease(t) * (holder.topAlpha - holder.bottomAlpha) + holder.bottomAlpha,
                                        0.0f, 1.0f);
        const D3DCOLOR saved = container.saved_colors[i];
        const D3DCOLOR colour = D3DCOLOR(limited_byte(float(saved >> 24) * factor)) << 24 | (saved & 0xFFFFFFu);
        std::memcpy(vertex + colour_offset, &colour, sizeof colour);
    }
    mesh->UnlockVertexBuffer();
    container.alpha = no_uniform_alpha;
}

void walk(const EffectFieldMap& holder)
{
    apply_below(model_root(holder), holder);
}

} // namespace

EffectFieldMap::~EffectFieldMap()
{
    release_map(*this);
}

bool LoadEffectFieldMap(EffectFieldMap& holder, const char* fileName, std::int32_t category, bool forceNew)
{
    tell_effect_asset_listener(category, fileName);
    const char* resolved = orvane::resolve_resource_path(orvane::data_path_table, category, fileName);
    const std::string path = resolved ? resolved : "";
    release_map(holder);
    orvane::scene::CFieldMap* map = forceNew ? nullptr : orvane::scene::CFieldMap::Find(path.c_str());
    if (map) {
        map->AddRef();
    } else {
        map = new orvane::scene::CFieldMap();
        const std::string side_file = std::filesystem::path(path).replace_extension("txt").string();
        // A missing or faulty text (its error is in the log) leaves the materials plain.
        std::optional<orvane::scene::CXFileExtend> text;
        if (orvane::find_first_file_any(std::string_view(side_file), nullptr, nullptr) &&
            !text.emplace().Load(side_file.c_str()))
            text.reset();
        if (!map->Load(path.c_str(), text ? &*text : nullptr, nullptr, nullptr, false)) {
            map->Release();
            return false;
        }
    }
    holder.map = map;
    holder.boxMin = D3DXVECTOR3(FLT_MAX, FLT_MAX, FLT_MAX);
    holder.boxMax = D3DXVECTOR3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    if (orvane::d3d::frame_t* root = model_root(holder))
        orvane::scene::ComputeBoundingBoxMesh(root, &holder.boxMin, &holder.boxMax);
    return true;
}

void WalkEffectFrameHierarchy(EffectFieldMap& holder, float alpha)
{
    // An unordered comparison counts as different.
    if (holder.topAlpha == alpha && holder.bottomAlpha == alpha)
        return;
    holder.topAlpha = alpha;
    holder.bottomAlpha = alpha;
    holder.ease = nullptr;
    walk(holder);
}

void SetEffectFieldMapGradient(EffectFieldMap& holder, float topAlpha, float bottomAlpha)
{
    if (holder.topAlpha == topAlpha && holder.bottomAlpha == bottomAlpha)
        return;
    holder.topAlpha = topAlpha;
    holder.bottomAlpha = bottomAlpha;
    holder.ease = EaseLinear;
    holder.axis = 1;
    walk(holder);
}

void ApplyEffectFieldMapAlpha(D3DMesh& container, const EffectFieldMap& holder)
{
    if (!holder.ease) {
        container.SetAlpha(limited_byte(holder.topAlpha * 255.0f));
        return;
    }
    write_gradient(container, holder);
}
