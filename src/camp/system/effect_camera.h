#pragma once
// The fixed camera the camp draws its visual effects with: it looks at the scene's default
// camera centre from that camera's yaw and distance at a pitch of its own, through a narrow lens,
// and stands farther back on screens narrower than 16:9.
#include "core/camera_records.h"
#include "platform/d3dx/d3dx_math.h"

#include <functional>

namespace orvane::camp {

struct effect_camera_t {
    D3DXVECTOR3 eye;
    D3DXVECTOR3 target;
};

// The vertical field of view of the effect camera (pi / 16).
inline constexpr float effect_field_of_view = 0.19634955f;

// The camera for `camera` seen at `pitch_degrees` on a display of `aspect` (width / height).
effect_camera_t make_effect_camera(const graphic::raw_camera_t& camera, float pitch_degrees, double aspect);
// Built on first use from the default camera, btConfig 71 (25 degrees) and the display's aspect.
const effect_camera_t& effect_camera();

// Runs `draw` with the effect camera's view and projection and the whole back buffer as the
// viewport; the world, view, projection and viewport found are put back afterwards.
void with_effect_camera(const std::function<void()>& draw);

} // namespace orvane::camp
