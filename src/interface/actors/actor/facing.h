#pragma once
// Turning an actor: the slight tilt by where it stands on screen, and its facing from an 8-way
// direction or an angle.
#include "core/render_node.h"

#include <cstdint>

namespace orvane::Interface {

class actor_t;

// The tilt in radians of an actor projected at the point: -1 degree in the upper-left and the
// lower-right quarters of the screen (the half lines count as upper-left's and lower-right's),
// +1 degree in the two others.
float screen_tilt(float x, float y, float half_width, float half_height);
// The angle of an 8-way direction; NaN for any other value.
float direction_angle(std::int32_t direction);
// With `tilt`, the actor's tilt from its projection by the camera; then, unless the angle is
// NaN, its facing. A puppet its row or a hug holds keeps its pose; `apply` places the puppet
// at once.
void turn_actor(actor_t& actor, const render::camera_info_t& camera, bool tilt, bool apply, float angle);

} // namespace orvane::Interface
