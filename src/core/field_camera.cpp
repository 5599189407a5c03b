#include "core/field_camera.h"

#include "foundation/random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

namespace orvane::core {
namespace {

constexpr double frame_unit = 1.0 / 60.0;
constexpr double wide_aspect = 16.0 / 9.0;
constexpr float to_degrees = 57.29578f;

std::string general(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

Xorshift::xorshift128_t& shake_random()
{
    static Xorshift::xorshift128_t generator = [] {
        std::mt19937 twister(0);
        const auto words = seed_words_from([&twister] { return static_cast<std::uint32_t>(twister()); });
        Xorshift::xorshift128_t seeded;
        seeded.x = words[0];
        seeded.y = words[1];
        seeded.z = words[2];
        seeded.w = words[3];
        return seeded;
    }();
    return generator;
}

} // namespace

void field_camera_t::damp(double dt)
{
    for (std::size_t i = 0; i < current.size(); ++i) {
        const float k = damping[i];
        if (k <= 1.0f)
            current[i] = target[i];
        else if (dt > 0)
            current[i] += static_cast<float>((target[i] - current[i]) / (k / (dt / frame_unit) + 1.0));
    }
}

void field_camera_t::add_shake(float amplitude, double duration)
{
    shakes.push_back({amplitude, amplitude, 0.0, duration});
}

void field_camera_t::advance_shakes(double dt)
{
    if (shakes.empty())
        return;
    float largest = 0;
    for (camera_shake_t& shake : shakes) {
        shake.elapsed += dt;
        if (shake.elapsed < shake.duration)
            shake.amplitude = static_cast<float>(shake.start * (1.0 - shake.elapsed / shake.duration));
    }
    std::erase_if(shakes, [](const camera_shake_t& shake) { return shake.elapsed >= shake.duration; });
    for (const camera_shake_t& shake : shakes)
        largest = std::max(largest, shake.amplitude);
    shake_amplitude = largest;
}

void field_camera_t::with_shake_random(const std::function<void()>& build_view)
{
    std::swap(program_random(), shake_random());
    build_view();
    std::swap(program_random(), shake_random());
}

std::string field_camera_t::debug_line() const
{
    const float axis = current[3], angle = current[4], distance = -current[5];
    // The eye: the look-at point plus the spherical offset (axis, angle, -distance).
    const float ex = current[0] + distance * std::cos(angle) * std::sin(axis);
    const float ey = current[1] + distance * std::sin(angle);
    const float ez = current[2] + distance * std::cos(angle) * std::cos(axis);
    return "At(" + general(current[0]) + "," + general(current[1]) + "," + general(current[2]) + ")  Axis:" +
           general(axis * to_degrees) + " Angle:" + general(angle * to_degrees) + " Dis:" + general(current[5]) +
           "  Orth(" + general(ex) + "," + general(ey) + "," + general(ez) + ")";
}

std::string perspective_line(const perspective_values_t& p)
{
    return "Fov:" + general(p[0]) + " Aspect:" + general(p[1]) + " Near:" + general(p[2]) + " Far:" + general(p[3]);
}

float field_of_view_for_aspect(float field_of_view, double display_aspect)
{
    if (display_aspect < wide_aspect)
        return static_cast<float>(field_of_view * wide_aspect / display_aspect);
    return field_of_view;
}

int field_lights_t::find_free_light() const
{
    for (int i = 0; i < count; ++i)
        if (!in_use[i])
            return i;
    return -1;
}

bool field_lights_t::set_light(unsigned index, const D3DLIGHT9& light)
{
    if (index >= count)
        return false;
    lights[index] = light;
    return true;
}

} // namespace orvane::core
