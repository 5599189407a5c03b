#include "device/d3d/passes/field_view.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <bit>
#include <cmath>

using orvane::core::SFieldSetting;
using orvane::graphic::raw_camera_t;

namespace {

D3DCOLORVALUE scaled(D3DCOLORVALUE colour, float factor)
{
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a * factor};
}

DWORD float_bits(float value)
{
    return std::bit_cast<DWORD>(value);
}

} // namespace

void ApplyFieldCamera(const SFieldSetting& setting)
{
    const raw_camera_t& camera = setting.camera;
    const D3DXVECTOR3 eye = orvane::graphic::camera_eye(camera);
    D3DXVECTOR3 look_at{camera[raw_camera_t::x] + setting.camera_offset[0],
                        camera[raw_camera_t::y] + setting.camera_offset[1],
                        camera[raw_camera_t::z] + setting.camera_offset[2]};
    if (const float s = std::fabs(setting.shake_amplitude); s != 0) {
        look_at.x += orvane::random_range(-s, s);
        look_at.y += orvane::random_range(-s, s);
        look_at.z += orvane::random_range(-s, s);
    }
    D3D_SetCamera(eye, look_at, D3DXVECTOR3{0, 1, 0});
}

void ApplyFieldLights(const SFieldSetting& setting)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    const auto& enabled = setting.light_enabled;
    const bool any = std::any_of(enabled.begin(), enabled.end(), [](std::int32_t flag) { return flag != 0; });
    device->SetRenderState(D3DRS_LIGHTING, any ? TRUE : FALSE);
    if (!any)
        return;
    for (DWORD i = 0; i < enabled.size(); ++i) {
        if (enabled[i]) {
            D3DLIGHT9 light = setting.lights[i];
            if (setting.brightness != 1.0f) {
                light.Diffuse = scaled(light.Diffuse, setting.brightness);
                light.Ambient = scaled(light.Ambient, setting.brightness);
            }
            device->SetLight(i, &light);
        }
        device->LightEnable(i, enabled[i] ? TRUE : FALSE);
    }
}

namespace orvane::core {

void apply_field_ambient_and_fog(const SFieldSetting& setting)
{
    apply_field_ambient(setting);
    apply_field_fog(setting);
}

void apply_field_ambient(const SFieldSetting& setting)
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        device->SetRenderState(D3DRS_AMBIENT, field_ambient_color(setting));
}

void apply_field_fog(const SFieldSetting& setting)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    device->SetRenderState(D3DRS_FOGENABLE, setting.fog ? TRUE : FALSE);
    if (!setting.fog)
        return;
    if (FAILED(device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR)))
        device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGCOLOR, setting.fog_color);
    device->SetRenderState(D3DRS_RANGEFOGENABLE, TRUE);
    float start = setting.fog_start, end = setting.fog_end;
    if (setting.fog_follow_distance != 0) {
        const float beyond = setting.camera[raw_camera_t::distance] - setting.fog_follow_distance;
        start = std::max(start + beyond, 0.0f);
        end = std::max(end + beyond, 0.0f);
    }
    device->SetRenderState(D3DRS_FOGSTART, float_bits(start));
    device->SetRenderState(D3DRS_FOGEND, float_bits(end));
}

} // namespace orvane::core
