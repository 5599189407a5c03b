// The field frame's targets and images, the shadow map and the shared "NormalMap" effect.
#include "scene/field/field_resources.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/settings.h"
#include "scene/field/field_map.h"
#include "scene/field/field_material.h"
#include "scene/field/model.h"
#include "scene/field/shader_caps.h"
#include "scene/field/shadow_map.h"

#include <algorithm>

namespace orvane::scene {

namespace {

using slot_t = SFieldRenderState::texture_slot_t;

constexpr int map_mesh_category = 22;
constexpr int shader_category = 13;
// Beyond this a shift would leave every size range; the target's creation fails instead.
constexpr std::uint32_t largest_exponent = 16;

UINT shifted(UINT value, std::uint32_t left, std::uint32_t right)
{
    const std::uint64_t wide = (std::uint64_t{value} << std::min(left, largest_exponent)) >>
                               std::min(right, largest_exponent);
    return UINT(std::clamp<std::uint64_t>(wide, 1, std::uint64_t{1} << 30));
}

void release(D3DTexture*& texture)
{
    if (texture)
        texture->Release();
    texture = nullptr;
}

class preparation_t {
public:
    preparation_t(const core::SFieldSetting& setting, CFieldMap* map, const D3DApp& app)
        : setting_(setting), map_(map), app_(app), state_(field_render_state()),
          sizes_(FieldTargetSizes(app.present_params.BackBufferWidth, app.present_params.BackBufferHeight,
                                  settings.reflect_level, std::uint32_t(std::max(settings.field_reduce, 0))))
    {
    }

    void run();

private:
    bool has(std::uint32_t feature) const { return (state_.features & feature) != 0; }
    void clear(std::uint32_t feature) { state_.features &= ~feature; }
    D3DTexture*& slot(slot_t which) { return state_.textures[which]; }
    // The target in the slot at that size, made again when missing or of another size.
    bool target(slot_t which, UINT width, UINT height, const char* name);
    // The image of the map mesh folder in the slot, unless one is there.
    bool image(slot_t which, const std::string& file);
    void reflection(bool water_views);
    void under_water(bool water_views);
    void glare();
    void shadow_map(bool base_changed);
    bool make_shadow_map();
    void normal_map_effect();

    const core::SFieldSetting& setting_;
    CFieldMap* map_;
    const D3DApp& app_;
    SFieldRenderState& state_;
    const field_target_sizes_t sizes_;
};

bool preparation_t::target(slot_t which, UINT width, UINT height, const char* name)
{
    D3DTexture*& texture = slot(which);
    if (texture && texture->tex_width == width && texture->tex_height == height)
        return true;
    release(texture);
    // A level beyond the device's sizes would only exhaust memory.
    if (width > app_.caps.MaxTextureWidth || height > app_.caps.MaxTextureHeight) {
        d3d::log_failure("PrepareFieldResources", D3DERR_INVALIDCALL, name);
        return false;
    }
    const HRESULT result = D3D_CreateTexture(&texture, width, height, D3DUSAGE_RENDERTARGET,
                                             app_.present_params.BackBufferFormat, D3DPOOL_DEFAULT);
    if (FAILED(result))
        return false; // the texture layer logged it
    texture->name = name;
    return true;
}

bool preparation_t::image(slot_t which, const std::string& file)
{
    D3DTexture*& texture = slot(which);
    if (texture)
        return true;
    const char* path = resolve_resource_path(data_path_table, map_mesh_category, file.c_str());
    const HRESULT result = path ? D3D_LoadTexture(path, &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED) : E_FAIL;
    if (FAILED(result)) {
        d3d::log_failure("PrepareFieldResources", result, file.c_str());
        return false;
    }
    return true;
}

void preparation_t::reflection(bool water_views)
{
    if (water_views && has(field_feature::reflection)) {
        if (has(field_feature::sky) && !setting_.sky_image.empty() && !image(SFieldRenderState::sky, setting_.sky_image))
            clear(field_feature::sky);
        if (!target(SFieldRenderState::reflection, sizes_.reflection, sizes_.reflection, "REFLECT"))
            clear(field_feature::reflection);
    }
    if (!water_views || !has(field_feature::reflection)) {
        release(slot(SFieldRenderState::sky));
        release(slot(SFieldRenderState::reflection));
    }
}

void preparation_t::under_water(bool water_views)
{
    if (water_views && has(field_feature::under_water) &&
        !target(SFieldRenderState::under_water, sizes_.under_water, sizes_.under_water, "UNDER"))
        clear(field_feature::under_water);
    if (!water_views || !has(field_feature::under_water))
        release(slot(SFieldRenderState::under_water));
}

void preparation_t::glare()
{
    const bool wanted = setting_.glare_directions != 0 && setting_.glare_steps != 0 && settings.glare_enable != 0;
    if (wanted && has(field_feature::glare) &&
        (!target(SFieldRenderState::scene, app_.present_params.BackBufferWidth, app_.present_params.BackBufferHeight,
                 "SCENE") ||
         !target(SFieldRenderState::glare, sizes_.glare, sizes_.glare, "GLARE")))
        clear(field_feature::glare);
    if (!wanted || !has(field_feature::glare)) {
        release(slot(SFieldRenderState::scene));
        release(slot(SFieldRenderState::glare));
    }
}

bool preparation_t::make_shadow_map()
{
    auto shadow = std::make_shared<CShadowMap>();
    state_.shadow_map = shadow;
    const char* path = resolve_resource_path(data_path_table, shader_category, "ShadowMap");
    if (!path || FAILED(shadow->LoadEffect(path)))
        return false;
    if (FAILED(shadow->CreateTargets(sizes_.shadow, sizes_.shadow)))
        return false;
    shadow->ComputeReceiverBox(map_ ? map_->model : nullptr);
    return true;
}

void preparation_t::shadow_map(bool base_changed)
{
    if (setting_.shadow_map[0] == 0)
        clear(field_feature::shadows);
    const bool enabled = settings.shadow_enable != 0;
    if (enabled && has(field_feature::shadows) && (!state_.shadow_map || base_changed)) {
        state_.shadow_map.reset();
        if (!make_shadow_map())
            clear(field_feature::shadows);
    }
    if (enabled && has(field_feature::shadows)) {
        if (state_.shadow_map) {
            state_.shadow_map->strength = setting_.shadow_map[0];
            state_.shadow_map->bias = setting_.shadow_map[1];
        }
    } else {
        state_.shadow_map.reset();
    }
}

void preparation_t::normal_map_effect()
{
    const bool needed = (settings.bump_enable != 0 && has(field_feature::normal_map)) || state_.shadow_map;
    if (!needed) {
        state_.normal_map_effect.reset();
        return;
    }
    if (!state_.normal_map_effect) {
        const char* path = resolve_resource_path(data_path_table, shader_category, "NormalMap");
        auto holder = std::make_unique<SFieldEffectHolder>();
        if (D3DEffect* shared = D3D_FindEffect(path)) {
            shared->AddRef();
            holder->effect = shared;
        } else if (!path || FAILED(D3D_LoadEffect(&holder->effect, path))) {
            clear(field_feature::normal_map);
            return;
        }
        state_.normal_map_effect = std::move(holder);
    }
    ID3DXEffect& effect = *state_.normal_map_effect->effect->effect;
    effect.SetMatrix(effect.GetParameterByName(nullptr, "mP"), &app_.projection);
}

void preparation_t::run()
{
    const bool base_changed = state_.target_base != sizes_.base;
    state_.target_base = sizes_.base;
    D3D_TextureLoadSettings().reduction = sizes_.divisor;
    state_.features = FilterMaterialFlags(state_.features);
    const bool water_views = settings.bump_enable != 0 && settings.reflect_level > 0;
    reflection(water_views);
    under_water(water_views);
    glare();
    if (has(field_feature::background) && !setting_.bg_image.empty() &&
        !image(SFieldRenderState::background, setting_.bg_image))
        clear(field_feature::background);
    shadow_map(base_changed);
    normal_map_effect();
    D3D_TextureLoadSettings().reduction = 1;
}

} // namespace

field_target_sizes_t FieldTargetSizes(UINT back_width, UINT back_height, std::uint32_t reflect_level,
                                      std::uint32_t field_reduce)
{
    field_target_sizes_t sizes;
    sizes.base = 256;
    while (sizes.base < std::min(back_width, back_height) && sizes.base < (1u << 30))
        sizes.base *= 2;
    sizes.divisor = 1u << std::min(field_reduce, largest_exponent);
    const std::uint32_t level = reflect_level > 0 ? reflect_level - 1 : 0;
    sizes.reflection = shifted(sizes.base / 4, level, field_reduce);
    sizes.under_water = shifted(sizes.base / 2, level, field_reduce);
    sizes.glare = shifted(sizes.base / 8, 0, field_reduce);
    sizes.shadow = shifted(sizes.base, 0, field_reduce);
    return sizes;
}

void PrepareFieldResources(const core::SFieldSetting& setting, CFieldMap* map)
{
    const D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return;
    preparation_t(setting, map, *app).run();
}

} // namespace orvane::scene
