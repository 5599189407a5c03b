// The "NormalMap" effect's techniques and parameters, read from the device state a subset draws in.
#include "scene/field/normal_map_effect.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "scene/field/field_map.h"
#include "scene/field/material_helpers.h"

#include <bit>
#include <climits>
#include <cstring>

namespace orvane::scene {

namespace {

constexpr const char* technique_names[normal_map_technique::count] = {
    "DefaultMap", "DefaultMap2", "NormalMap", "ParallaxMap", "ReflectMap", "WaterMap", "UnderMap", "WaterUnderMap"};

// In the order of normal_map_parameter::index_t.
constexpr const char* parameter_names[normal_map_parameter::count] = {
    "mWV",       "mP",        "FogColor",  "vEyePos",   "AmbientColor", "LightObj",      "Material", "LightSpecular",
    "Power",     "vFog",      "DecaleTex", "mTex0",     "mTex1",        "NormalMap",     "WaterWave", "ReflectMap",
    "Aspect",    "ReflectEnable", "CubeEnable", "HeightScale", "CubeMap", "UnderMap",     "UnderWave"};

D3DEffect* shared_effect()
{
    const auto& holder = field_render_state().normal_map_effect;
    return holder ? holder->effect : nullptr;
}

// The shared effect's handles, looked up when the effect is not the one they were found in.
const normal_map_handles_t& shared_handles(ID3DXEffect& effect)
{
    normal_map_handles_t& handles = field_render_state().normal_map_effect->handles;
    if (handles.of != &effect) {
        for (std::size_t i = 0; i < handles.techniques.size(); ++i)
            handles.techniques[i] = effect.GetTechniqueByName(technique_names[i]);
        for (std::size_t i = 0; i < handles.parameters.size(); ++i)
            handles.parameters[i] = effect.GetParameterByName(nullptr, parameter_names[i]);
        handles.of = &effect;
    }
    return handles;
}

DWORD render_state(IDirect3DDevice9& device, D3DRENDERSTATETYPE state)
{
    DWORD value = 0;
    device.GetRenderState(state, &value);
    return value;
}

IDirect3DBaseTexture9* device_texture(const D3DTexture* texture) { return texture ? texture->texture : nullptr; }

class parameter_writer_t {
public:
    using name_t = normal_map_parameter::index_t;
    parameter_writer_t(ID3DXEffect& effect, const normal_map_handles_t& handles) : effect_(effect), handles_(handles) {}
    void matrix(name_t name, const D3DXMATRIX& value) { effect_.SetMatrix(handle(name), &value); }
    void vector(name_t name, const D3DXVECTOR4& value) { effect_.SetVector(handle(name), &value); }
    void number(name_t name, float value) { effect_.SetFloat(handle(name), value); }
    void flag(name_t name, bool value) { effect_.SetBool(handle(name), value ? TRUE : FALSE); }
    void bytes(name_t name, const void* data, UINT size) { effect_.SetValue(handle(name), data, size); }
    void texture(name_t name, const D3DTexture* value) { effect_.SetTexture(handle(name), device_texture(value)); }

private:
    D3DXHANDLE handle(name_t name) const { return handles_.parameters[name]; }
    ID3DXEffect& effect_;
    const normal_map_handles_t& handles_;
};

} // namespace

normal_map_inputs_t plain_shader_inputs(D3DTexture* base, D3DTexture* second_slot)
{
    normal_map_inputs_t inputs;
    inputs.base = base;
    inputs.normal_map = second_slot;
    inputs.wave = 0.06f;
    inputs.under_wave = 0.02f;
    inputs.height_scale = 0.03f;
    return inputs;
}

HRESULT SelectNormalMapTechnique(int index)
{
    D3DEffect* effect = shared_effect();
    if (!effect || !effect->effect || index < 0 || index >= int(std::size(technique_names)))
        return E_FAIL;
    if (FAILED(effect->effect->SetTechnique(shared_handles(*effect->effect).techniques[std::size_t(index)])))
        return E_FAIL;
    field_render_state().normal_map_effect->technique = index;
    if (const HRESULT result = effect->Begin(); FAILED(result))
        return result;
    return effect->effect->BeginPass(0);
}

std::array<D3DLIGHT9, 8> NormalMapLightRecords(const D3DXMATRIX& world_inverse)
{
    std::array<D3DLIGHT9, 8> records{};
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return records;
    D3DCAPS9 caps{};
    device->GetDeviceCaps(&caps);
    const bool lighting = render_state(*device, D3DRS_LIGHTING) != 0;
    for (DWORD i = 0; i < records.size(); ++i) {
        D3DLIGHT9& light = records[i];
        BOOL enabled = FALSE;
        device->GetLightEnable(i, &enabled);
        if (!enabled || i >= caps.MaxActiveLights) {
            light = {};
            const int none = INT_MAX;
            std::memcpy(&light.Type, &none, sizeof none);
            light.Attenuation0 = 1;
            continue;
        }
        device->GetLight(i, &light);
        D3DXVECTOR3 position(light.Position), direction(light.Direction);
        D3DXVec3TransformCoord(&position, &position, &world_inverse);
        D3DXVec3TransformNormal(&direction, &direction, &world_inverse);
        D3DXVec3Normalize(&direction, &direction);
        light.Position = position;
        light.Direction = direction;
        if (!lighting) {
            light.Diffuse = {1, 1, 1, 1};
            light.Specular = {0, 0, 0, 0};
            light.Ambient = {0, 0, 0, 0};
        }
        switch (light.Type) {
        case D3DLIGHT_POINT:
            light.Direction = {0, 0, 0};
            light.Range = 1;
            light.Falloff = 0;
            light.Theta = light.Phi = 0;
            break;
        case D3DLIGHT_SPOT:
            light.Attenuation0 = 1;
            light.Attenuation1 = light.Attenuation2 = 0;
            break;
        case D3DLIGHT_DIRECTIONAL:
            light.Position = {0, 0, 0};
            light.Range = light.Falloff = 0;
            light.Attenuation0 = 1;
            light.Attenuation1 = light.Attenuation2 = 0;
            light.Theta = lighting ? 1.0f : 0.0f;
            light.Phi = lighting ? 0.0f : 1.0f;
            break;
        }
    }
    return records;
}

HRESULT SetNormalMapParams(const normal_map_inputs_t& inputs)
{
    D3DEffect* effect = shared_effect();
    const D3DApp* app = D3D_GetApp();
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!effect || !effect->effect || !app || !device)
        return E_FAIL;
    parameter_writer_t set(*effect->effect, shared_handles(*effect->effect));
    namespace parameter = normal_map_parameter;
    const int technique = field_render_state().normal_map_effect->technique;
    const bool lighting = render_state(*device, D3DRS_LIGHTING) != 0;

    const D3DXMATRIX world_view = app->world * app->view;
    set.matrix(parameter::world_view, world_view);
    // A shader body sees no fixed-function state: the projection and fog colour go in as well.
    set.matrix(parameter::projection, app->projection);
    const D3DCOLOR fog_colour = render_state(*device, D3DRS_FOGCOLOR);
    set.vector(parameter::fog_colour, D3DXVECTOR4(float((fog_colour >> 16) & 0xFF) / 255, float((fog_colour >> 8) & 0xFF) / 255,
                                       float(fog_colour & 0xFF) / 255, 1));
    D3DXMATRIX world_view_inverse, world_inverse;
    if (!D3DXMatrixInverse(&world_view_inverse, nullptr, &world_view))
        D3DXMatrixIdentity(&world_view_inverse);
    if (!D3DXMatrixInverse(&world_inverse, nullptr, &app->world))
        D3DXMatrixIdentity(&world_inverse);
    const D3DXVECTOR3 origin(0, 0, 0);
    D3DXVECTOR4 eye;
    D3DXVec3Transform(&eye, &origin, &world_view_inverse);
    set.vector(parameter::eye, eye);

    const D3DCOLOR ambient = render_state(*device, D3DRS_AMBIENT);
    set.vector(parameter::ambient, lighting ? D3DXVECTOR4(float((ambient >> 16) & 0xFF) / 255, float((ambient >> 8) & 0xFF) / 255,
                                                      float(ambient & 0xFF) / 255, 0)
                                        : D3DXVECTOR4(0, 0, 0, 0));
    const std::array<D3DLIGHT9, 8> lights = NormalMapLightRecords(world_inverse);
    set.bytes(parameter::lights, lights.data(), UINT(sizeof lights));
    D3DMATERIAL9 material{};
    device->GetMaterial(&material);
    set.bytes(parameter::material, &material, UINT(sizeof material));
    set.vector(parameter::light_specular, lighting ? D3DXVECTOR4(material.Specular.r, material.Specular.g, material.Specular.b, 0)
                                         : D3DXVECTOR4(0, 0, 0, 0));
    set.number(parameter::power, lighting ? material.Power : 0.0f);
    if (render_state(*device, D3DRS_FOGENABLE)) {
        const float start = std::bit_cast<float>(render_state(*device, D3DRS_FOGSTART));
        const float end = std::bit_cast<float>(render_state(*device, D3DRS_FOGEND));
        set.vector(parameter::fog, D3DXVECTOR4(end / (end - start), -1 / (end - start), 0, 0));
    } else {
        set.vector(parameter::fog, D3DXVECTOR4(0, 0, 0, 0));
    }
    set.texture(parameter::base_texture, inputs.base);
    set.matrix(parameter::stage0_transform, StageTextureTransform(0));
    set.matrix(parameter::stage1_transform, StageTextureTransform(1));

    if (technique >= normal_map_technique::normal_map) {
        if (inputs.normal_map)
            set.texture(parameter::normal_map, inputs.normal_map);
        if (inputs.reflection || inputs.cube_map)
            set.number(parameter::wave, inputs.wave);
        if (inputs.reflection) {
            set.texture(parameter::reflection, inputs.reflection);
            // The ratio's two counters are never set anywhere; 1 keeps the reflection unscaled.
            set.number(parameter::aspect, 1.0f);
        }
        set.flag(parameter::reflect_enable, inputs.reflection != nullptr);
        set.flag(parameter::cube_enable, inputs.cube_map != nullptr);
        set.number(parameter::height_scale, inputs.height_scale);
    }
    if (inputs.cube_map)
        set.texture(parameter::cube_map, inputs.cube_map);
    if (inputs.under_water) {
        set.texture(parameter::under_water, inputs.under_water);
        set.number(parameter::under_wave, inputs.under_wave);
    }
    return effect->effect->CommitChanges();
}

void EndNormalMapPass()
{
    D3DEffect* effect = shared_effect();
    if (!effect || !effect->effect)
        return;
    effect->effect->EndPass();
    if (d3d::current_effect() == effect)
        effect->End();
}

bool NormalMapEffectOpen()
{
    D3DEffect* effect = shared_effect();
    return effect && d3d::current_effect() == effect;
}

} // namespace orvane::scene
