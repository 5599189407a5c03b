#include "interface/actors/actor/facing.h"

#include "interface/actors/actor/actor.h"

#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

constexpr float degree = 0.017453292f;

bool puppet_held(const actor_t& actor)
{
    return (actor.row->flags & actorinf_t::fixed_facing_flag) || actor.is_hugged();
}

void place_puppet_now(actor_t& actor, bool apply)
{
    if (apply && actor.puppet && !puppet_held(actor))
        actor.puppet->advance_holder(0.0);
}

} // namespace

float screen_tilt(float x, float y, float half_width, float half_height)
{
    const bool left = x < half_width;
    const bool upper = y < half_height;
    return (left == upper ? -1.0f : 1.0f) * degree;
}

float direction_angle(std::int32_t direction)
{
    if (std::uint32_t(direction) > 7)
        return std::numeric_limits<float>::quiet_NaN();
    return float(direction) * 6.2831855f * 0.125f;
}

void turn_actor(actor_t& actor, const render::camera_info_t& camera, bool tilt, bool apply, float angle)
{
    if (tilt) {
        D3DXVECTOR3 projected;
        D3DXVec3Project(&projected, &actor.world_position, &camera.viewport, nullptr, nullptr,
                        &camera.view_projection);
        actor.tilt = screen_tilt(projected.x, projected.y, float(camera.viewport.X) + float(camera.viewport.Width) * 0.5f,
                                 float(camera.viewport.Y) + float(camera.viewport.Height) * 0.5f);
        if (actor.puppet)
            actor.turn_puppet();
        place_puppet_now(actor, apply);
    }
    if (std::isnan(angle))
        return;
    actor.facing = angle;
    if (actor.puppet)
        actor.turn_puppet();
    place_puppet_now(actor, apply);
}

} // namespace orvane::Interface
