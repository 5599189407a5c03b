// The plain and clip subset draws of field models.
#include "scene/field/field_subset_draw.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "scene/field/field_material.h"
#include "scene/field/material_helpers.h"
#include "scene/field/model.h"
#include "scene/field/normal_map_effect.h"
#include "scene/field/shadow_map.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace orvane::scene {

namespace {

using block_t = SMaterialExtendBlock;

void set_texture(IDirect3DDevice9& device, DWORD stage, const D3DTexture* texture)
{
    if (const HRESULT result = device.SetTexture(stage, texture ? texture->texture : nullptr); FAILED(result))
        log_printf("%s: %s", "D3D_SetTexture", hresult_text(result));
}

// Turns a render state off for the draw when it was on, and back on at the end.
class switched_off_t {
public:
    switched_off_t(IDirect3DDevice9& device, D3DRENDERSTATETYPE state, bool wanted) : device_(device), state_(state)
    {
        DWORD value = 0;
        if (wanted && SUCCEEDED(device.GetRenderState(state, &value)) && value) {
            device.SetRenderState(state, FALSE);
            switched_ = true;
        }
    }
    ~switched_off_t()
    {
        if (switched_)
            device_.SetRenderState(state_, TRUE);
    }
    switched_off_t(const switched_off_t&) = delete;
    switched_off_t& operator=(const switched_off_t&) = delete;

private:
    IDirect3DDevice9& device_;
    D3DRENDERSTATETYPE state_;
    bool switched_ = false;
};

// The scrolling stages' texture matrices, turned off again at the end.
class scrolled_stages_t {
public:
    scrolled_stages_t(IDirect3DDevice9& device, const SFieldMaterialExtend& settings, double time) : device_(device)
    {
        stages_ = DWORD(std::clamp(settings.scroll_mode, 0, 2));
        float u = settings.scroll_speeds[0], v = settings.scroll_speeds[1];
        const float period = settings.scroll_speeds[2];
        if (period != 0) {
            const double phase = std::fmod(time, double(period)) / double(period);
            time = std::cos(2 * std::numbers::pi * phase);
            if (time < 0) {
                time = -time;
                u = -u;
                v = -v;
            }
        }
        for (DWORD stage = 0; stage < stages_; ++stage) {
            D3DXMATRIX matrix;
            MakeScrollMatrix(&matrix, stage == 1, u, v, time, !settings.anime_frames.empty());
            device.SetTransform(D3DTRANSFORMSTATETYPE(D3DTS_TEXTURE0 + stage), &matrix);
            device.SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
        }
    }
    ~scrolled_stages_t()
    {
        for (DWORD stage = 0; stage < stages_; ++stage)
            device_.SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    }
    scrolled_stages_t(const scrolled_stages_t&) = delete;
    scrolled_stages_t& operator=(const scrolled_stages_t&) = delete;

private:
    IDirect3DDevice9& device_;
    DWORD stages_ = 0;
};

// The subset turned toward the camera before the world matrix; the world matrix put back at the end.
class traced_world_t {
public:
    traced_world_t(const D3DApp& app, std::uint32_t mask) : saved_(app.world)
    {
        constexpr std::uint32_t any_trace = block_t::trace1 | block_t::trace2 | block_t::trace3;
        if (!(mask & any_trace))
            return;
        traced_ = true;
        const D3DXVECTOR3 d = app.look_at - app.eye;
        D3DXMATRIX turn;
        D3DXMatrixIdentity(&turn);
        if (mask & block_t::trace2)
            D3DXMatrixRotationY(&turn, std::atan2(d.x, d.z));
        if ((mask & block_t::trace1) && D3DXVec3Length(&d) > 0) {
            D3DXVECTOR3 axis;
            D3DXVec3Cross(&axis, &app.up, &d);
            D3DXMATRIX tilt;
            D3DXMatrixRotationAxis(&tilt, &axis, std::asin(-d.y / D3DXVec3Length(&d)) - std::numbers::pi_v<float> / 2);
            turn = turn * tilt;
        }
        const D3DXMATRIX world = turn * saved_;
        D3D_SetTransform(D3DTS_WORLD, &world);
    }
    ~traced_world_t()
    {
        if (traced_)
            D3D_SetTransform(D3DTS_WORLD, &saved_);
    }
    traced_world_t(const traced_world_t&) = delete;
    traced_world_t& operator=(const traced_world_t&) = delete;

private:
    D3DXMATRIX saved_;
    bool traced_ = false;
};

// The light direction last written into a "@normal_light" subset's normals, kept in its hook words.
D3DXVECTOR3 stored_light_direction(const SModelSubset& subset)
{
    return {std::bit_cast<float>(subset.hook_words[0]), std::bit_cast<float>(subset.hook_words[1]),
            std::bit_cast<float>(subset.hook_words[2])};
}

void apply_normal_light(IDirect3DDevice9& device, D3DMesh& container, SModelSubset& subset)
{
    BOOL enabled = FALSE;
    D3DLIGHT9 light{};
    if (FAILED(device.GetLightEnable(0, &enabled)) || !enabled || FAILED(device.GetLight(0, &light)))
        return;
    const D3DXVECTOR3 normal = -D3DXVECTOR3(light.Direction);
    if (normal == stored_light_direction(subset))
        return;
    SetSubsetNormals(container.drawn_mesh(), subset.vertex_indices, normal);
    subset.hook_words = {std::bit_cast<std::uint32_t>(normal.x), std::bit_cast<std::uint32_t>(normal.y),
                         std::bit_cast<std::uint32_t>(normal.z)};
}

// One shadow sub-pass draw, when the subset takes part in it.
void draw_shadow_subpass(D3DMesh& container, SModelSubset& subset, const SFieldMaterialExtend& settings,
                         D3DTexture* texture, bool mirrored, bool reflection)
{
    const SFieldRenderState& state = field_render_state();
    CShadowMap* shadow = state.shadow_map.get();
    const bool caster = (state.pass_id & field_pass::shadow_caster) != 0;
    if (!shadow || !shadow->effect || !shadow->effect->effect ||
        !(subset.mask & (caster ? block_t::caster : block_t::receiver)))
        return;
    ID3DXEffect& effect = *shadow->effect->effect;
    effect.SetTexture(effect.GetParameterByName(nullptr, "SceneTex"), texture ? texture->texture : nullptr);
    if (caster) {
        shadow->SetObjectMatrices(true, false);
    } else {
        shadow->SetObjectMatrices(false, true);
        effect.SetFloat(effect.GetParameterByName(nullptr, "LightAmbient"),
                        1 - settings.renderer_value1 * shadow->strength);
    }
    effect.CommitChanges();
    DrawSubsetWithStates(&container, subset, mirrored, reflection);
}

// Step of the normal map: its texture kept in the second slot while it is in use.
bool keep_normal_map(D3DMesh& container, SModelSubset& subset, const SFieldMaterialExtend& settings)
{
    const DWORD material = DWORD(subset.subset);
    if (container.textures2.size() < container.NumMaterials)
        container.textures2.resize(container.NumMaterials, nullptr);
    D3DTexture*& slot = container.textures2[material];
    const SFieldRenderState& state = field_render_state();
    const bool in_use = orvane::settings.bump_enable != 0 && (subset.mask & block_t::normal_map) && state.normal_map_effect &&
                        state.normal_map_effect->effect;
    if (in_use && !slot) {
        const std::string path = JoinToFolder(container.texture_base, settings.normal_texture);
        if (FAILED(D3D_LoadTexture(path.c_str(), &slot, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED))) {
            slot = nullptr;
            subset.mask &= ~std::uint32_t(block_t::normal_map);
        }
    } else if (!in_use && slot && !(subset.mask & block_t::second_layer)) {
        slot->Release();
        slot = nullptr;
    }
    return in_use && slot;
}

int normal_map_technique_of(const SModelSubset& subset, const SFieldMaterialExtend& settings, bool reflection,
                            bool cube, bool under)
{
    if (subset.mask & block_t::water_surface)
        return under ? (reflection || cube ? normal_map_technique::water_under_map : normal_map_technique::under_map)
                     : normal_map_technique::water_map;
    if (reflection || cube)
        return normal_map_technique::reflect_map;
    return settings.normal_value != 0 ? normal_map_technique::parallax_map : normal_map_technique::normal_map;
}

// The fixed stages: a second layer, the doubled scroll of mode 2, or the one texture.
void draw_fixed_stages(IDirect3DDevice9& device, D3DMesh& container, const SModelSubset& subset,
                       const SFieldMaterialExtend& settings, D3DTexture* texture, D3DTexture* second, bool mirrored,
                       bool reflection)
{
    if (second && (subset.mask & block_t::second_layer)) {
        device.SetSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        device.SetSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        device.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        set_texture(device, 0, texture);
        set_texture(device, 1, second);
        DrawSubsetWithStates(&container, subset, mirrored, reflection);
        device.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        device.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        set_texture(device, 1, nullptr);
    } else if (settings.scroll_mode == 2) {
        device.SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0);
        device.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE2X);
        device.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE2X);
        device.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device.SetSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        device.SetSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        set_texture(device, 0, texture);
        set_texture(device, 1, texture);
        DrawSubsetWithStates(&container, subset, mirrored, reflection);
        device.SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
        device.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        device.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        device.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        set_texture(device, 1, nullptr);
    } else {
        set_texture(device, 0, texture);
        DrawSubsetWithStates(&container, subset, mirrored, reflection);
    }
}

} // namespace

std::size_t AnimationFrameAt(std::size_t count, float speed, double time)
{
    if (count == 0 || !(speed > 0))
        return 0;
    const double index = std::floor(double(count) * time / double(speed));
    const double frame = std::fmod(index, double(count));
    return std::size_t(frame < 0 ? frame + double(count) : frame);
}

SFieldMaterialExtend& field_settings_of(SModelSubset& subset)
{
    static SFieldMaterialExtend defaults;
    auto* settings = dynamic_cast<SFieldMaterialExtend*>(subset.owned.get());
    return settings ? *settings : defaults;
}

int DrawFieldSubset(CModel* model, d3d::frame_t*, D3DMesh* container, SModelSubset* subset, void*)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const D3DApp* app = D3D_GetApp();
    if (!device || !app || !model || !container || !subset || DWORD(subset->subset) >= container->NumMaterials)
        return 1;
    const SFieldRenderState& state = field_render_state();
    const std::uint32_t pass = state.pass_id;
    const std::uint32_t mask = subset->mask;
    const bool reflection = (pass & field_pass::reflection) != 0;
    const bool other_view = (pass & (field_pass::reflection | field_pass::under_water)) != 0;
    if (other_view && (mask & (block_t::reflection | block_t::water_second_value)))
        return 1;
    if (mask & (reflection ? block_t::reflection_excluded : block_t::reflection_target))
        return 1;

    SFieldMaterialExtend& settings = field_settings_of(*subset);
    const bool mirrored = (model->flags & CModel::mirrored) != 0;
    const switched_off_t fog(*device, D3DRS_FOGENABLE, mask & block_t::fog_off);
    const switched_off_t lighting(*device, D3DRS_LIGHTING, mask & block_t::lighting_off);
    const DWORD material = DWORD(subset->subset);
    D3DTexture* texture = material < container->textures.size() ? container->textures[material] : nullptr;
    if (!settings.anime_frames.empty())
        texture = settings.anime_frames[AnimationFrameAt(settings.anime_frames.size(), settings.anime_speed,
                                                         model->local_time)]
                      .get();
    if (mask & block_t::normal_light)
        apply_normal_light(*device, *container, *subset);
    device->SetMaterial(&container->pMaterials[material].MatD3D);
    // The bias moves toward the eye by 1/65536 of the depth range a step.
    const bool biased = settings.zbias != 0;
    if (biased)
        device->SetRenderState(D3DRS_DEPTHBIAS, std::bit_cast<DWORD>(-settings.zbias / 65536.0f));
    {
        const scrolled_stages_t scroll(*device, settings, model->local_time);
        const traced_world_t traced(*app, mask);
        if (pass & (field_pass::shadow_caster | field_pass::shadow_receiver)) {
            draw_shadow_subpass(*container, *subset, settings, texture, mirrored, reflection);
        } else {
            const bool normal_mapped = keep_normal_map(*container, *subset, settings);
            D3DTexture* second = material < container->textures2.size() ? container->textures2[material] : nullptr;
            const auto& holder = state.normal_map_effect;
            const bool shaders = !other_view && holder && holder->effect;
            bool drawn = false;
            if (shaders && normal_mapped) {
                const bool to_reflect =
                    (mask & block_t::reflection) && state.textures[SFieldRenderState::reflection] != nullptr;
                D3DTexture* cube = settings.cubemap.get();
                const bool cubed = (mask & block_t::cube_map) && cube;
                D3DTexture* under_target = state.textures[SFieldRenderState::under_water];
                const bool under = (mask & block_t::water_second_value) && under_target;
                if (SUCCEEDED(SelectNormalMapTechnique(
                        normal_map_technique_of(*subset, settings, to_reflect, cubed, under)))) {
                    SetNormalMapParams({texture, second, state.textures[SFieldRenderState::reflection], cube,
                                        under ? under_target : nullptr, settings.water[0], settings.water[1],
                                        settings.normal_value});
                    DrawSubsetWithStates(container, *subset, mirrored, reflection);
                    drawn = true;
                }
            } else if (shaders && texture) {
                const int technique =
                    settings.scroll_mode == 2 ? normal_map_technique::default_map2 : normal_map_technique::default_map;
                if (SUCCEEDED(SelectNormalMapTechnique(technique)))
                    SetNormalMapParams(plain_shader_inputs(texture, second));
            }
            if (!drawn)
                draw_fixed_stages(*device, *container, *subset, settings, texture, second, mirrored, reflection);
        }
    }
    if (biased)
        device->SetRenderState(D3DRS_DEPTHBIAS, 0);
    if (NormalMapEffectOpen())
        EndNormalMapPass();
    return 1;
}

int DrawClipSubset(CModel*, d3d::frame_t*, D3DMesh* container, SModelSubset* subset, void*)
{
    if (container && subset && container->drawn_mesh())
        container->drawn_mesh()->DrawSubset(DWORD(subset->subset));
    return 1;
}

} // namespace orvane::scene
