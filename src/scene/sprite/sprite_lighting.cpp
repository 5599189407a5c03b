#include "scene/sprite/sprite_lighting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane::scene {

namespace {

constexpr DWORD device_lights = 8;

struct weighted_light_t {
    float weight;
    D3DXVECTOR3 half_way; // between the light's direction at the point and the view
};

D3DXVECTOR3 unit(const D3DXVECTOR3& v)
{
    D3DXVECTOR3 out;
    D3DXVec3Normalize(&out, &v);
    return out;
}

// The light's weight at the point, or 0 when it does not reach it.
float light_weight(const D3DLIGHT9& light, const D3DXVECTOR3& point)
{
    float attenuation = 1;
    if (light.Type != D3DLIGHT_DIRECTIONAL) {
        const D3DXVECTOR3 position(light.Position.x, light.Position.y, light.Position.z);
        const D3DXVECTOR3 apart = point - position;
        const float d = D3DXVec3Length(&apart);
        if (d > light.Range)
            return 0;
        attenuation = 1 / (light.Attenuation0 + light.Attenuation1 * d + light.Attenuation2 * d * d);
        if (!(attenuation > 0))
            return 0;
    }
    const D3DCOLORVALUE& c = light.Diffuse;
    const float lightness = (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2;
    return lightness > 0 ? lightness * attenuation : 0;
}

} // namespace

D3DMATERIAL9 sprite_material(std::uint32_t colour, float light_factor)
{
    const auto channel = [&](int shift) { return float((colour >> shift) & 0xFF) * light_factor / 255.0f; };
    const D3DCOLORVALUE value{channel(16), channel(8), channel(0), float(colour >> 24) / 255.0f};
    D3DMATERIAL9 material{};
    material.Diffuse = value;
    material.Ambient = value;
    return material;
}

D3DXVECTOR3 sprite_normal(IDirect3DDevice9& device, const D3DXVECTOR3& point, const D3DXVECTOR3& eye)
{
    const D3DXVECTOR3 view = unit(point - eye);
    std::vector<weighted_light_t> lights;
    for (DWORD i = 0; i < device_lights; ++i) {
        BOOL enabled = FALSE;
        D3DLIGHT9 light{};
        if (FAILED(device.GetLightEnable(i, &enabled)) || !enabled || FAILED(device.GetLight(i, &light)))
            continue;
        const float weight = light_weight(light, point);
        if (weight <= 0)
            continue;
        const D3DXVECTOR3 direction = light.Type == D3DLIGHT_DIRECTIONAL
                                          ? unit(D3DXVECTOR3(light.Direction.x, light.Direction.y, light.Direction.z))
                                          : unit(point - D3DXVECTOR3(light.Position.x, light.Position.y, light.Position.z));
        lights.push_back({weight, unit((direction + view) * 0.5f)});
    }
    if (lights.empty())
        return unit(eye - point);
    std::stable_sort(lights.begin(), lights.end(), [](const auto& a, const auto& b) { return a.weight > b.weight; });
    D3DXVECTOR3 half_way = lights.front().half_way;
    float weight = lights.front().weight;
    for (std::size_t i = 1; i < lights.size(); ++i) {
        const float f = lights[i].weight / weight * 0.5f;
        if (weight <= 0 || f <= 0)
            break;
        weight += (lights[i].weight - weight) * f;
        half_way = unit(half_way + (lights[i].half_way - half_way) * f);
    }
    return -half_way;
}

} // namespace orvane::scene
