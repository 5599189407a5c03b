#include "effect/toolkit/effect_lights.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/registry/effect_hooks.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <memory>
#include <stdexcept>

std::vector<efEffect::CLight*> EffectLightList;
std::size_t EffectLightListMax = EffectLightList.max_size();

namespace {

constexpr std::int32_t light_group = 16;
constexpr std::int32_t no_index = -1;
// The scene's own light.
constexpr DWORD first_effect_index = 1;
// The range is the radius times pi squared; the linear attenuation 2 pi over its square.
constexpr float range_per_radius = 9.869605f;
constexpr float light_two_pi = 6.2831855f;

void make_dark(D3DLIGHT9& light)
{
    light.Range = 0;
    light.Attenuation0 = light.Attenuation1 = light.Attenuation2 = FLT_MAX;
}

void append_light(efEffect::CLight* light)
{
    if (EffectLightList.size() >= EffectLightListMax)
        throw std::length_error("list too long");
    EffectLightList.push_back(light);
}

} // namespace

namespace efEffect {

CLight::CLight(const D3DXVECTOR3& position, const D3DCOLORVALUE& colour, float radius, double fadeIn)
    : CSpawnedEffect(light_group), radius(radius), fadeInTime(fadeIn)
{
    light.Type = D3DLIGHT_POINT;
    light.Falloff = 1.0f;
    make_dark(light);
    light.Position = position;
    light.Diffuse = light.Specular = light.Ambient = colour;
    time = double(level) * fadeIn;
}

CLight::~CLight()
{
    std::erase(EffectLightList, this);
    if (deviceIndex != no_index) {
        if (IDirect3DDevice9* device = D3D_GetDevice())
            device->LightEnable(DWORD(deviceIndex), FALSE);
        deviceIndex = no_index;
    }
}

bool CLight::Update(double /*dt*/)
{
    level = 0;
    double share = 0;
    if (fadeOutTime != 0) {
        if (time > fadeOutTime)
            return !ending;
        share = 1 - std::min(1.0, time / fadeOutTime);
    } else {
        // An ending light without a fade-out goes out at once rather than staying lit for good.
        if (ending)
            return false;
        if (fadeInTime == 0)
            return true;
        share = std::min(1.0, time / fadeInTime);
    }
    level = float(share);
    const float eased = ease(share);
    if (light.Type == D3DLIGHT_DIRECTIONAL)
        return true;
    const float reach = eased * radius;
    if (reach == 0) {
        make_dark(light);
        return true;
    }
    light.Attenuation0 = 1;
    light.Range = reach * range_per_radius;
    light.Attenuation1 = light_two_pi / (reach * reach);
    light.Attenuation2 = light.Attenuation1 * quadraticFactor;
    return true;
}

CAutoLight::CAutoLight(double endTime, double fadeOutTime)
    : CSpawnedEffect(light_group),
      endTime(endTime),
      fadeOutTime(fadeOutTime)
{
}

bool CAutoLight::Update(double /*dt*/)
{
    if (endTime > time)
        return true;
    if (light) {
        // The fade-out continues from the level reached.
        light->fadeOutTime = fadeOutTime;
        light->ending = true;
        light->time = (1 - double(light->level)) * fadeOutTime;
    }
    return false;
}

CAutoLight* SpawnLight(const D3DXVECTOR3& position, const D3DCOLORVALUE& colour, float radius, double fadeIn,
                       double hold, double fadeOut)
{
    auto timer = std::make_unique<CAutoLight>(fadeIn + hold, fadeOut);
    auto light = std::make_unique<CLight>(position, colour, radius, fadeIn);
    append_light(light.get());
    timer->light = light.release();
    return timer.release();
}

} // namespace efEffect

namespace {

using efEffect::CLight;

// Free by the device's own record: never set, or disabled.
bool index_free(IDirect3DDevice9& device, DWORD index)
{
    BOOL enabled = FALSE;
    const HRESULT result = device.GetLightEnable(index, &enabled);
    return result == D3DERR_INVALIDCALL || (SUCCEEDED(result) && !enabled);
}

// Still the light's own: free, or enabled with the record the light handed over last.
bool index_still_own(IDirect3DDevice9& device, const CLight& light)
{
    const auto index = DWORD(light.deviceIndex);
    if (index_free(device, index))
        return true;
    D3DLIGHT9 record{};
    return SUCCEEDED(device.GetLight(index, &record)) && std::memcmp(&record, &light.handed, sizeof record) == 0;
}

std::int32_t find_free_index(IDirect3DDevice9& device, DWORD active_lights)
{
    for (DWORD index = first_effect_index; index < active_lights; ++index)
        if (index_free(device, index))
            return std::int32_t(index);
    return no_index;
}

void hand_over(IDirect3DDevice9& device, CLight& light, std::int32_t index)
{
    light.deviceIndex = no_index;
    if (index == no_index)
        return;
    if (FAILED(device.SetLight(DWORD(index), &light.light)) || FAILED(device.LightEnable(DWORD(index), TRUE))) {
        // Not left lit with a record the light no longer stands behind.
        device.LightEnable(DWORD(index), FALSE);
        return;
    }
    light.deviceIndex = index;
    light.handed = light.light;
}

} // namespace

void ApplyEffectLights()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    D3DCAPS9 caps{};
    const DWORD active_lights = SUCCEEDED(device->GetDeviceCaps(&caps)) ? caps.MaxActiveLights : 0;
    for (CLight* light : EffectLightList) {
        if (light->deviceIndex != no_index && index_still_own(*device, *light))
            hand_over(*device, *light, light->deviceIndex);
        else
            hand_over(*device, *light, find_free_index(*device, active_lights));
    }
}

namespace orvane::effect {

void install_effect_lights()
{
    effect_hooks().apply_lights = ApplyEffectLights;
}

} // namespace orvane::effect
