#pragma once
// Where a bogey stands around the actor it follows: a spot is a yaw, a pitch and a distance
// around the target, in world units.
#include "battle/stratum/grid.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane::Interface {

struct spot_t {
    float yaw;
    float pitch;
    float distance;
    bool operator==(const spot_t&) const = default;
};

// How far a bogey stands from its target, and its angles from the target's yaw: behind on the
// right, or (flag set) behind on the left.
inline constexpr float bogey_distance = 3.75f;
inline constexpr float bogey_right_angle = 2.3736477f; // 136 degrees
inline constexpr float bogey_left_angle = 3.9095376f;  // 224 degrees

// The vector of that length in that direction (+z turned by the pitch about x, then by the yaw
// about y).
D3DXVECTOR3 spot_vector(const spot_t& spot);
// The inverse of spot_vector; a zero vector gives the pitch pi/2.
spot_t spot_of_vector(const D3DXVECTOR3& v);
spot_t bogey_spot(float yaw, bool left);
// `current` moved toward `desired` over `seconds`: each part by its difference x seconds / 0.1
// (the yaw along the shorter arc), straight onto it once within 0.1 degree (the yaw) or 0.001.
spot_t approach_spot(const spot_t& current, const spot_t& desired, double seconds);
// The grid point where a bogey stands behind a unit on `cell` facing the 8-way direction:
// NaN coordinates for a direction outside 0..7 or an unset coordinate.
stratum::grid_point follow_spot(stratum::cell_pos cell, std::int32_t direction);

} // namespace orvane::Interface
