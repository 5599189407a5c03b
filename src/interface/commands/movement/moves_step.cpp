// The hop out and back, the move with smoke, and the jump onto another actor.
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/grid_world.h"
#include "core/layer3d_ports.h"
#include "foundation/runtime/numeric.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/presentation/implement.h"
#include "interface/commands/movement/moves.h"
#include "interface/commands/movement/warp.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace orvane::Interface {

namespace {

constexpr float no_coordinate = std::numeric_limits<float>::quiet_NaN();
constexpr double default_back_duration = 0.1;
constexpr float back_height_share = 0.75f;

// The smallest positive normal double for NaN and anything smaller.
double at_least_smallest(double seconds)
{
    return std::isnan(seconds) || seconds < DBL_MIN ? DBL_MIN : seconds;
}

float not_below_zero(float height)
{
    return std::isnan(height) ? 0.0f : std::max(height, 0.0f);
}

// Up to `height` at the middle of [0, 1] and down again.
step_t::arc_t hop_arc(float height)
{
    const quadratic_t fit = fit_quadratic(0.0f, 0.0f, 0.5f, height, 1.0f, 0.0f);
    return {fit.a, fit.b, fit.c, float(fit.shift)};
}

bool absent(const D3DXVECTOR3& point)
{
    return std::isnan(point.x) || std::isnan(point.z);
}

} // namespace

void face_direction(actor_t& actor, std::int32_t direction)
{
    actor.facing = stratum::offset_angle(stratum::direction_vector(direction));
    actor.turn_puppet();
}

step_t::shape_t step_t::toward(stratum::cell_pos cell, std::int32_t direction, float distance)
{
    return toward_from(stratum::cell_to_point(cell), direction, distance);
}

step_t::shape_t step_t::toward_from(stratum::grid_point from, std::int32_t direction, float distance)
{
    shape_t shape;
    shape.from = from;
    shape.angle = direction >= 0 && direction <= 7 ? float(direction) * 6.2831855f * 0.125f : no_coordinate;
    shape.distance = stratum::is_diagonal(direction) ? distance * 1.4142135f : distance;
    return shape;
}

step_t::step_t(implement_t* owner, std::int32_t unit_id, const shape_t& shape)
    : sustained_move_t(owner, unit_id), end_cell(shape.end), home_at_start(shape.home_at_start),
      origin(no_coordinate, no_coordinate, no_coordinate),
      out_duration(at_least_smallest(shape.out_duration)),
      back_duration(std::isnan(shape.back_duration) ? default_back_duration
                                                    : std::max(shape.back_duration, DBL_MIN)),
      out_countdown(at_least_smallest(shape.out_time)), out_height(not_below_zero(shape.out_height)),
      back_height(std::isnan(shape.back_height) ? out_height * back_height_share : std::max(shape.back_height, 0.0f)),
      out_arc(hop_arc(out_height)), back_arc(hop_arc(back_height)), warp(shape.warp)
{
    // Direction 0 steps towards the lower row.
    const float turn = shape.angle - std::numbers::pi_v<float> / 2.0f;
    target = stratum::point_to_world(shape.to ? *shape.to
                                              : stratum::grid_point(shape.from.x + std::cos(turn) * shape.distance,
                                                                    shape.from.y + std::sin(turn) * shape.distance));
    home = stratum::point_to_world(shape.from);
}

void step_t::step(actor_t& actor, double dt)
{
    if (std::isnan(origin.x)) {
        if (const std::shared_ptr<warp_t> shown = warp ? warp(actor) : nullptr)
            warp_product = shown->executor(*owner, actor);
        origin = actor.base_position();
        if (home_at_start)
            home = origin;
        target.y = origin.y + (home.y - origin.y) * 0.5f;
        if (end_cell)
            home = stratum::cell_pos_to_world({(*end_cell)[0], (*end_cell)[1]});
        bogey_hold = actor.hold_bogeys();
    }
    // No target or no home: the actor stays where it stood.
    if (absent(target) || absent(home)) {
        finish();
        return;
    }
    out_countdown -= dt;
    if (out_countdown > 0.0) {
        if (out_elapsed < out_duration) {
            out_elapsed += dt;
            if (out_elapsed < out_duration) {
                const float s = std::sqrt(float(out_elapsed / out_duration));
                D3DXVECTOR3 at = lerp_position(origin, target, s);
                at.y += out_arc.at(s);
                actor.set_position(at);
            }
            if (out_elapsed >= out_duration)
                actor.set_position(target);
        }
        return;
    }
    back_elapsed += dt;
    if (back_elapsed < back_duration) {
        const float u = float(back_elapsed / back_duration);
        const float f = u * (1.0f - (1.0f - u) * (1.0f - u)) + u * u * (1.0f - u);
        D3DXVECTOR3 at = lerp_position(target, home, f);
        at.y += back_arc.at(u);
        actor.set_position(at);
        return;
    }
    actor.set_position(home);
    warp_product.reset();
    if (end_cell && (*end_cell)[2] != stratum::no_direction)
        face_direction(actor, (*end_cell)[2]);
    bogey_hold.reset();
    finish();
}

void step_t::end(actor_t*)
{
    warp_product.reset();
    bogey_hold.reset();
}

move2_t::move2_t(implement_t* owner, std::int32_t unit_id, const stratum::cell_box& box, std::int32_t direction,
                 double duration, bool smoke)
    : sustained_move_t(owner, unit_id), start(no_coordinate, no_coordinate, no_coordinate),
      target(stratum::cell_to_world(box)), duration(duration), smoke(smoke), direction(direction)
{
}

void move2_t::step(actor_t& actor, double dt)
{
    if (std::isnan(start.x))
        start = actor.base_position();
    // No target: the actor stays where it stood.
    if (absent(target)) {
        finish();
        return;
    }
    elapsed += dt;
    if (duration > elapsed) {
        const double t = duration == 0.0 ? 1.0 : std::max(elapsed / duration, 0.0);
        const D3DXVECTOR3 at = lerp_position(start, target, float(t));
        actor.set_position(at);
        if (smoke) {
            puff_timer += dt;
            if (puff_timer > puff_interval) {
                puff_timer -= puff_interval;
                const core::effect_overlay_scope_t overlay(true);
                core::effect_port().spawn_smoke_puff(at, float(6.0 - 5.0 * std::sqrt(t)));
            }
        }
        return;
    }
    actor.set_position(target);
    if (direction != stratum::no_direction)
        face_direction(actor, direction);
    finish();
}

} // namespace orvane::Interface

namespace orvane::Interface {

namespace {

bool differs(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    // NaN counts as different.
    return !(a.x == b.x && a.y == b.y && a.z == b.z);
}

} // namespace

dynamic_t::dynamic_t(implement_t* owner, std::int32_t unit_id, std::int32_t other_unit, std::int32_t locator,
                     double duration, float rise)
    : sustained_move_t(owner, unit_id), duration(duration), rise(rise),
      start(no_coordinate, no_coordinate, no_coordinate), target(no_coordinate, no_coordinate, no_coordinate)
{
    if (const std::shared_ptr<actor_t> other = owner->actors.find_actor(other_unit)) {
        other_actor = other;
        if (other->puppet)
            other_locater = other->puppet->node_ptr->locater_by_index(locator);
    }
}

void dynamic_t::begin(actor_t& actor)
{
    start = actor.base_position();
    own_locater = actor.puppet ? actor.puppet->node_ptr->locater_by_index(0) : nullptr;
    if (other_locater)
        target = other_locater->position();
    else if (const std::shared_ptr<actor_t> other = other_actor.lock())
        target = other->base_position();
    else
        target = start;
    fit_arc();
}

void dynamic_t::fit_arc()
{
    const float y0 = start.y;
    const float y1 = target.y + offset.y;
    const float middle = ((y1 - y0) + rise) + y0;
    const quadratic_t fit = fit_quadratic(0.0f, y0, 1.0f, y1, 0.5f, middle);
    a = fit.a;
    b = fit.b;
    c = fit.c;
    shift = float(fit.shift);
}

void dynamic_t::step(actor_t& actor, double dt)
{
    bool target_moved = false;
    if (other_locater) {
        const D3DXVECTOR3 now = other_locater->position();
        if (differs(now, target)) {
            target = now;
            target_moved = true;
        }
    }
    bool refit = target_moved;
    if (own_locater) {
        const D3DXVECTOR3 now = actor.base_position() - own_locater->position();
        if (differs(now, offset)) {
            offset = now;
            refit = true;
        }
    }
    if (refit)
        fit_arc();
    elapsed += dt;
    const D3DXVECTOR3 end = target + offset;
    if (duration > elapsed) {
        const float s = float(std::min(1.0, elapsed / duration));
        D3DXVECTOR3 at = lerp_position(start, end, s);
        const float v = s + shift;
        at.y = a * v * v + b * v + c;
        actor.set_position(at);
        return;
    }
    actor.set_position(end);
    finish();
}

} // namespace orvane::Interface
