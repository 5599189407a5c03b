#include "core/field_camera.h"

#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

namespace orvane::core {
namespace {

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
        return Xorshift::xorshift128_t{words[0], words[1], words[2], words[3]};
    }();
    return generator;
}

} // namespace

void damp_camera(graphic::raw_camera_t& current, const graphic::raw_camera_t& target,
                 const std::array<float, 6>& rates, double dt)
{
    for (int i = 0; i < graphic::raw_camera_t::count; ++i) {
        const float k = rates[std::size_t(i)];
        if (k <= 1.0f)
            current[i] = target[i];
        else if (dt > 0)
            current[i] += static_cast<float>((target[i] - current[i]) / (k / (dt / frame_unit) + 1.0));
    }
}

float advance_shakes(std::vector<camera_shake_t>& shakes, double dt, float amplitude)
{
    if (shakes.empty())
        return amplitude;
    for (camera_shake_t& shake : shakes) {
        shake.elapsed += dt;
        if (shake.elapsed < shake.duration)
            shake.amplitude = static_cast<float>(shake.start * (1.0 - shake.elapsed / shake.duration));
    }
    std::erase_if(shakes, [](const camera_shake_t& shake) { return shake.elapsed >= shake.duration; });
    float largest = 0;
    for (const camera_shake_t& shake : shakes)
        largest = std::max(largest, shake.amplitude);
    return largest;
}

void with_shake_random(const std::function<void()>& build_view)
{
    std::swap(program_random(), shake_random());
    build_view();
    std::swap(program_random(), shake_random());
}

float field_of_view_for_aspect(float field_of_view, double display_aspect)
{
    if (display_aspect < wide_aspect)
        return static_cast<float>(field_of_view * wide_aspect / display_aspect);
    return field_of_view;
}

std::string camera_line(const graphic::raw_camera_t& c)
{
    using graphic::raw_camera_t;
    const D3DVECTOR eye = graphic::camera_eye(c);
    return "At(" + general(c[raw_camera_t::x]) + "," + general(c[raw_camera_t::y]) + "," + general(c[raw_camera_t::z]) +
           ")  Axis:" + general(c[raw_camera_t::yaw] * to_degrees) + " Angle:" +
           general(c[raw_camera_t::pitch] * to_degrees) + " Dis:" + general(c[raw_camera_t::distance]) + "  Orth(" +
           general(eye.x) + "," + general(eye.y) + "," + general(eye.z) + ")";
}

std::string perspective_line(const graphic::_FLDPERS& p)
{
    using graphic::_FLDPERS;
    return "Fov:" + general(p[_FLDPERS::fov]) + " Aspect:" + general(p[_FLDPERS::aspect]) + " Near:" +
           general(p[_FLDPERS::near_z]) + " Far:" + general(p[_FLDPERS::far_z]);
}

} // namespace orvane::core
