#pragma once
// The field camera's motion: damping towards its target, fading shakes that never touch the
// game's random sequence, the aspect rule for the field of view, and its debug lines.
#include "core/camera_records.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orvane::core {

struct camera_shake_t {
    float amplitude = 0;
    float start = 0;
    double elapsed = 0;
    double duration = 0;
};

// The frame the follow rates are counted in.
inline constexpr double frame_unit = 1.0 / 60.0;

// Each component closes 1/(k + 1) of its gap per frame unit (k <= 1 snaps to the target).
void damp_camera(graphic::raw_camera_t& current, const graphic::raw_camera_t& target,
                 const std::array<float, 6>& rates, double dt);

// Shakes fade linearly and go at their end. Answers the largest amplitude left (0 when none is),
// or `amplitude` unchanged when there were no shakes.
float advance_shakes(std::vector<camera_shake_t>& shakes, double dt, float amplitude);

// Runs `build_view` with a private random generator in place of the program's, so a shake never
// moves the game's random sequence.
void with_shake_random(const std::function<void()>& build_view);

// Narrower screens than 16:9 widen the field of view so the horizontal extent stays.
float field_of_view_for_aspect(float field_of_view, double display_aspect);

// "At(x,y,z)  Axis:a Angle:e Dis:d  Orth(x,y,z)" with the angles in degrees and the eye last.
std::string camera_line(const graphic::raw_camera_t& camera);
// "Fov:f Aspect:a Near:n Far:f".
std::string perspective_line(const graphic::_FLDPERS& perspective);

} // namespace orvane::core
