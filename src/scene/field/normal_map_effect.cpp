// The "NormalMap" effect's techniques and parameters, read from the device state a subset draws in.
#include "scene/field/normal_map_effect.h"

#include "device/d3d/d3d_app.h"
#include "device/d3d/d3d_texture.h"
#include "device/d3d/d3deffect.h"
#include "scene/field/field_map.h"
#include "scene/field/material_helpers.h"

#include <bit>
#include <climits>
#include <cstring>

namespace orvane::scene {

namespace {

constexpr const char* technique_names[] = {"DefaultMap", "DefaultMap2", "NormalMap",  "ParallaxMap",
                                           "ReflectMap", "WaterMap",    "UnderMap",   "WaterUnderMap"};

D3DEffect* shared_effect()
{
    const auto& holder = field_render_state().normal_map_effect;
    return holder ? holder->effect : nullptr;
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
    explicit parameter_writer_t(ID3DXEffect& effect) : effect_(effect) {}
    void matrix(const char* name, const D3DXMATRIX& value) { effect_.SetMatrix(handle(name), &value); }
    void vector(const char* name, const D3DXVECTOR4& value) { effect_.SetVector(handle(name), &value); }
    void number(const char* name, float value) { effect_.SetFloat(handle(name), value); }
    void flag(const char* name, bool value) { effect_.SetBool(handle(name), value ? TRUE : FALSE); }
    void bytes(const char* name, const void* data, UINT size) { effect_.SetValue(handle(name), data, size); }
    void texture(const char* name, const D3DTexture* value) { effect_.SetTexture(handle(name), device_texture(value)); }

private:
    D3DXHANDLE handle(const char* name) const { return effect_.GetParameterByName(nullptr, name); }
    ID3DXEffect& effect_;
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
    if (FAILED(effect->effect->SetTechniqueByName(technique_names[index])))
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
    parameter_writer_t set(*effect->effect);
    const int technique = field_render_state().normal_map_effect->technique;
    const bool lighting = render_state(*device, D3DRS_LIGHTING) != 0;

    const D3DXMATRIX world_view = app->world * app->view;
    set.matrix("mWV", world_view);
    // A shader body sees no fixed-function state: the projection and fog colour go in as well.
    set.matrix("mP", app->projection);
    const D3DCOLOR fog_colour = render_state(*device, D3DRS_FOGCOLOR);
    set.vector("FogColor", D3DXVECTOR4(float((fog_colour >> 16) & 0xFF) / 255, float((fog_colour >> 8) & 0xFF) / 255,
                                       float(fog_colour & 0xFF) / 255, 1));
    D3DXMATRIX world_view_inverse, world_inverse;
    if (!D3DXMatrixInverse(&world_view_inverse, nullptr, &world_view))
        D3DXMatrixIdentity(&world_view_inverse);
    if (!D3DXMatrixInverse(&world_inverse, nullptr, &app->world))
        D3DXMatrixIdentity(&world_inverse);
    const D3DXVECTOR3 origin(0, 0, 0);
    D3DXVECTOR4 eye;
    D3DXVec3Transform(&eye, &origin, &world_view_inverse);
    set.vector("vEyePos", eye);

    const D3DCOLOR ambient = render_state(*device, D3DRS_AMBIENT);
    set.vector("AmbientColor", lighting ? D3DXVECTOR4(float((ambient >> 16) & 0xFF) / 255, float((ambient >> 8) & 0xFF) / 255,
                                                      float(ambient & 0xFF) / 255, 0)
                                        : D3DXVECTOR4(0, 0, 0, 0));
    const std::array<D3DLIGHT9, 8> lights = NormalMapLightRecords(world_inverse);
    set.bytes("LightObj", lights.data(), UINT(sizeof lights));
    D3DMATERIAL9 material{};
    device->GetMaterial(&material);
    set.bytes("Material", &material, UINT(sizeof material));
    set.vector("LightSpecular", lighting ? D3DXVECTOR4(material.Specular.r, material.Specular.g, material.Specular.b, 0)
                                         : D3DXVECTOR4(0, 0, 0, 0));
    set.number("Power", lighting ? material.Power : 0.0f);
    if (render_state(*device, D3DRS_FOGENABLE)) {
        const float start = std::bit_cast<float>(render_state(*device, D3DRS_FOGSTART));
        const float end = std::bit_cast<float>(render_state(*device, D3DRS_FOGEND));
        set.vector("vFog", D3DXVECTOR4(end / (end - start), -1 / (end - start), 0, 0));
    } else {
        set.vector("vFog", D3DXVECTOR4(0, 0, 0, 0));
    }
    set.texture("DecaleTex", inputs.base);
    set.matrix("mTex0", StageTextureTransform(0));
    set.matrix("mTex1", StageTextureTransform(1));

    if (technique >= normal_map_technique::normal_map) {
        if (inputs.normal_map)
            set.texture("NormalMap", inputs.normal_map);
        if (inputs.reflection || inputs.cube_map)
            set.number("WaterWave", inputs.wave);
        if (inputs.reflection) {
            set.texture("ReflectMap", inputs.reflection);
            // The ratio's two counters are never set anywhere; 1 keeps the reflection unscaled.
            set.number("Aspect", 1.0f);
        }
        set.flag("ReflectEnable", inputs.reflection != nullptr);
        set.flag("CubeEnable", inputs.cube_map != nullptr);
        set.number("HeightScale", inputs.height_scale);
    }
    if (inputs.cube_map)
        set.texture("CubeMap", inputs.cube_map);
    if (inputs.under_water) {
        set.texture("UnderMap", inputs.under_water);
        set.number("UnderWave", inputs.under_wave);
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
