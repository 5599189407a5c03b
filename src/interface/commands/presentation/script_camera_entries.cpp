// The camera as floor scripts direct it: a hold dropped, a point aimed at, an orbit and a view
// angle, each taking its time.
#include "interface/commands/presentation/interface.h"

#include "core/has_3d.h"

#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

// A move of no time jumps (no damping); any other takes the floor's own damping (NaN).
float damping_for(float seconds)
{
    return seconds <= 0.0f ? 0.0f : std::numeric_limits<float>::quiet_NaN();
}

} // namespace

battle::presentation_command_ptr interface_t::camera_release(float /*seconds*/)
{
    return callback([owner = impl_raw] { owner->focus.holds.clear(); });
}

battle::presentation_command_ptr interface_t::camera_aim(std::array<float, 3> point, std::uint32_t /*unit*/,
                                                         float seconds)
{
    return callback([owner = impl_raw, point, seconds] {
        if (!owner->layer.implement)
            return;
        const graphic::raw_camera_t& target = *owner->layer.implement->field.target_camera;
        const auto kept = [&](std::size_t axis) { return std::isnan(point[axis]) ? target[int(axis)] : point[axis]; };
        owner->look_at(kept(0), kept(1), kept(2), damping_for(seconds));
    });
}

battle::presentation_command_ptr interface_t::camera_orbit(std::array<float, 3> values, float seconds)
{
    return set_camera_orbit(values[0], values[1], values[2], damping_for(seconds));
}

battle::presentation_command_ptr interface_t::camera_view_angle(float radians, float seconds)
{
    return set_camera_extra(radians, std::numeric_limits<float>::quiet_NaN(), damping_for(seconds));
}

} // namespace orvane::Interface
