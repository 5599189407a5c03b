#include "core/field_setting.h"

#include "core/display_aspect.h"
#include "core/field_camera.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace orvane::core {

SFieldSetting::SFieldSetting()
{
    using graphic::raw_camera_t;
    camera_min = raw_camera_t{{-FLT_MAX, -FLT_MAX, -FLT_MAX, 0.0f, 0.34906584f, 80.0f}};
    camera_max = raw_camera_t{{FLT_MAX, FLT_MAX, FLT_MAX, 6.2831855f, 0.69813168f, 240.0f}};
    camera = raw_camera_t{{0, 0, 0, 0, 0.34906584f, 80.0f}};
    perspective = graphic::_FLDPERS{{0.19634955f, float(display_aspect()), 1.0f, 2000.0f}};
    D3DLIGHT9& sun = lights[0];
    sun.Type = D3DLIGHT_DIRECTIONAL;
    sun.Diffuse = {0.7f, 0.7f, 0.7f, 1.0f};
    sun.Direction = {1, 1, 1};
}

bool SmoothFieldPerspective(SFieldSetting& setting, double elapsed, double step, const graphic::_FLDPERS& target)
{
    bool moving = false;
    for (int i = 0; i < graphic::_FLDPERS::count; ++i) {
        float& value = setting.perspective[i];
        const float k = setting.perspective_smoothing[std::size_t(i)];
        if (step == 0 || k <= 1.0f)
            value = target[i];
        else if (elapsed > 0)
            value += static_cast<float>((target[i] - value) / (k / (elapsed / step) + 1.0));
        moving = moving || std::fabs(target[i] - value) > 0.01f;
    }
    return moving;
}

bool SFieldSetting::ApproachCamera(const graphic::raw_camera_t& goal, double dt)
{
    damp_camera(camera, goal, follow_rates, dt);
    bool moving = false;
    for (int i = 0; i < graphic::raw_camera_t::count; ++i)
        moving = moving || (follow_rates[std::size_t(i)] > 1.0f && std::fabs(goal[i] - camera[i]) > 0.01f);
    return moving;
}

std::uint32_t field_ambient_color(const SFieldSetting& setting)
{
    if (setting.brightness == 1.0f)
        return setting.ambient;
    std::uint32_t scaled = setting.ambient & 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const float channel = float((setting.ambient >> shift) & 0xFFu) * setting.brightness;
        scaled |= std::uint32_t(std::clamp(channel + 0.5f, 0.0f, 255.0f)) << shift;
    }
    return scaled;
}

} // namespace orvane::core
