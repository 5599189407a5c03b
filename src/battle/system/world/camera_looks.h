#pragma once
// Camera looks the floor scripts direct in cut-scenes. They only push camera commands; a NaN
// value leaves that part of the camera as it is, and while the scenario is skipped every move
// takes no time.

namespace orvane::battle {

class system_t;

// Back to the player (false without one, aiming at the default point), the view angle and orbit
// to their defaults, and the camera light of an earlier look dropped.
bool look_player(system_t& system, float time);

// Target 0 looks at the player's point, x, height and z replacing its world coordinates; any
// other target frames the living elite units, shifted by x and z cells and raised by height
// cells (false when there is none). Angles are radians; `light` puts up a camera light.
bool look_unit(system_t& system, int target, float x, float height, float z, float a1, float a2, float a3,
               float view_angle, float light, float time);

} // namespace orvane::battle
