#pragma once
// The camera and perspective records that drawing code shares through shared pointers
// and copies before it changes one (copy on write), with the program's defaults.
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <memory>

namespace orvane::graphic {

// A camera orbiting its look-at point: the point, the yaw (axis angle), the pitch (elevation)
// and the distance of the eye.
struct raw_camera_t {
    enum component { x, y, z, yaw, pitch, distance, count };
    std::array<float, count> values{};

    float& operator[](int i) { return values[std::size_t(i)]; }
    float operator[](int i) const { return values[std::size_t(i)]; }
};

// A perspective projection: vertical field of view (radians), aspect, near and far plane.
struct _FLDPERS {
    enum component { fov, aspect, near_z, far_z, count };
    std::array<float, count> values{};

    float& operator[](int i) { return values[std::size_t(i)]; }
    float operator[](int i) const { return values[std::size_t(i)]; }
};

// Makes the holder's record its own before a change: a new zero record for an empty holder, a
// copy when others share it, the record itself when the holder is its only owner.
raw_camera_t& detach_camera(std::shared_ptr<raw_camera_t>& holder);
_FLDPERS& detach_fldpers(std::shared_ptr<_FLDPERS>& holder);

// How an eye orbits the point it looks at, given the point's offset from the eye.
struct orbit_t {
    float yaw, pitch, distance;
};
orbit_t orbit_of(float dx, float dy, float dz);

// Looking at the origin from (0, 100, -100).
const std::shared_ptr<raw_camera_t>& default_camera();
// π/4, aspect 1, near 1, far 2000.
const std::shared_ptr<_FLDPERS>& default_perspective();

// The eye of a camera: the look-at point moved back by the distance, tilted by the pitch and
// turned by the yaw (positive pitch puts the eye above the point).
D3DVECTOR camera_eye(const raw_camera_t& camera);

} // namespace orvane::graphic
