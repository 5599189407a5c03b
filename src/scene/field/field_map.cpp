// Field maps: the registry, the shared render state's reset and release, and loading a field's
// model with the features and water its materials report.
#include "scene/field/field_map.h"

#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "platform/text/cp932.h"
#include "scene/field/field_material.h"
#include "scene/field/merged_floor.h"
#include "scene/field/model.h"

#include <algorithm>
#include <optional>

namespace orvane::scene {

namespace {

std::vector<CFieldMap*>& field_maps()
{
    static std::vector<CFieldMap*> maps;
    return maps;
}

// The shared water becomes the mean of itself and the field's water, or the field's alone
// while it has no normal yet.
void add_water(SFieldRenderState& state, const SFieldLoadContext& context)
{
    const float n = float(context.water_subsets);
    const D3DXVECTOR3 point(context.water_sum_x / n, context.water_low_y, context.water_sum_z / n);
    D3DXVECTOR3 normal;
    D3DXVec3Normalize(&normal, &context.water_normal);
    if (D3DXVec3LengthSq(&state.water_normal) <= 0) {
        state.water_point = point;
        state.water_normal = normal;
    } else {
        state.water_point = (state.water_point + point) * 0.5f;
        state.water_normal = (state.water_normal + normal) * 0.5f;
    }
    D3DXPlaneFromPointNormal(&state.water_plane, &state.water_point, &state.water_normal);
}

} // namespace

SFieldEffectHolder::~SFieldEffectHolder()
{
    if (effect)
        effect->Release();
}

SFieldRenderState& field_render_state()
{
    static SFieldRenderState state;
    return state;
}

CFieldMap::CFieldMap()
{
    // Nothing is released here: the last map let go of the resources.
    if (field_maps().empty())
        field_render_state() = SFieldRenderState{};
    field_maps().push_back(this);
}

CFieldMap::~CFieldMap()
{
    if (model)
        model->Release();
    std::erase(field_maps(), this);
    if (!field_maps().empty())
        return;
    SFieldRenderState& state = field_render_state();
    for (D3DTexture*& texture : state.textures) {
        if (texture)
            texture->Release();
        texture = nullptr;
    }
    state.shadow_map.reset();
    state.normal_map_effect.reset();
    merged_floor().clear();
}

LONG CFieldMap::Release()
{
    const LONG left = --refcount;
    if (left == 0)
        delete this;
    return left;
}

const std::vector<CFieldMap*>& CFieldMap::Registry() { return field_maps(); }

CFieldMap* CFieldMap::Find(const char* path)
{
    if (!path)
        return nullptr;
    for (CFieldMap* map : field_maps())
        if (map->model && map->model->mesh && platform::text::compare_no_case(map->model->mesh->path, path) == 0)
            return map;
    return nullptr;
}

CModel* CFieldMap::Load(const char* path, CXFileExtend* extension, void* caller_value, const D3DXMATRIX* placement,
                        bool unique)
{
    // The binding only reads the text; the copy keeps the caller's text as it was regardless.
    std::optional<std::vector<SMaterialExtendBlock>> saved;
    if (extension)
        saved = extension->blocks;
    SFieldLoadContext context;
    context.extension = extension;
    context.caller_value = caller_value;
    const bool loaded_before = Find(path) != nullptr;

    if (model) {
        model->Release();
        model = nullptr;
    }
    auto* loading = new CModel;
    if (FAILED(loading->Load(path, &context, placement, unique, &BindFieldMaterial))) {
        loading->Release();
    } else {
        model = loading;
        model->flags |= CModel::field_part;
        merged_floor().mark_stale();
        if (!loaded_before) {
            SFieldRenderState& state = field_render_state();
            state.features |= context.features | field_feature::every_field;
            state.floor_without_depth = state.floor_without_depth || context.floor_without_depth;
            if (context.water_subsets > 0)
                add_water(state, context);
        }
    }
    if (saved)
        extension->blocks = std::move(*saved);
    return model;
}

} // namespace orvane::scene
