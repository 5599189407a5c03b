#pragma once
// The damped field camera of the 3D layer, its shakes, its lights and its debug lines: what the
// layer does every sub-step before it builds the view.
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orvane::core {

// Six values in the layout of the program's camera record: look-at x, y, z, axis angle,
// elevation angle, distance.
using camera_values_t = std::array<float, 6>;

// Field of view, aspect, near plane, far plane.
using perspective_values_t = std::array<float, 4>;

struct camera_shake_t {
    float amplitude = 0;
    float start = 0;
    double elapsed = 0;
    double duration = 0;
};

class field_camera_t {
public:
    camera_values_t current{};
    camera_values_t target{};
    camera_values_t damping{};
    std::vector<camera_shake_t> shakes;
    float shake_amplitude = 0;

    // Each component closes 1/(k + 1) of its gap per 1/60 s (k <= 1 snaps to the target).
    void damp(double dt);
    void add_shake(float amplitude, double duration);
    // Shakes fade linearly and go at their end; the amplitude in force is the largest left.
    void advance_shakes(double dt);
    // Runs `build_view` with a private random generator in place of the program's, so a shake
    // never moves the game's random sequence.
    void with_shake_random(const std::function<void()>& build_view);

    // "At(x,y,z)  Axis:a Angle:e Dis:d  Orth(x,y,z)" with the angles in degrees.
    std::string debug_line() const;
};

// "Fov:f Aspect:a Near:n Far:f".
std::string perspective_line(const perspective_values_t& perspective);

// Narrower screens than 16:9 widen the field of view so the horizontal extent stays.
float field_of_view_for_aspect(float field_of_view, double display_aspect);

class field_lights_t {
public:
    static constexpr int count = 8;
    std::array<DWORD, count> in_use{};
    std::array<D3DLIGHT9, count> lights{};

    // The first slot not in use, or -1.
    int find_free_light() const;
    // False for an index above 7; the slot's in-use flag is left alone.
    bool set_light(unsigned index, const D3DLIGHT9& light);
};

} // namespace orvane::core
