#include "interface/commands/movement/moves.h"

#include "battle/stratum/grid_world.h"
#include "core/core.h"
#include "foundation/runtime/numeric.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/weak_list.h"
#include "interface/commands/presentation/implement.h"
#include "scene/puppet/keep_alive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

// A chained move spends at most one frame of the leftover time at its start.
constexpr double carry_limit = 1.0 / 30.0;
// How long before its end a move asks the core to keep sub-stepping, and for how long after.
constexpr double boost_lead = 0.1;
constexpr double boost_tail = 0.2;
constexpr double fall_steps_per_second = 120.0;

// start + (target - start) f: the difference in float, the product and the sum in double.
float towards(float start, float target, double f)
{
    return start == target ? start : float(double(start) + double(target - start) * f);
}

void put_height(actor_t& actor, float y)
{
    const D3DXVECTOR3& at = actor.base_position();
    actor.set_position({at.x, y, at.z});
}

// The parabola a s^2 + b s + c through (1, 0), (1.5, height) and (2, 0), by Gauss-Jordan
// elimination without pivoting.
std::array<double, 3> toss_arc(float height)
{
    double m[3][4] = {{1.0, 1.0, 1.0, 0.0}, {2.25, 1.5, 1.0, double(height)}, {4.0, 2.0, 1.0, 0.0}};
    for (int col = 0; col < 3; ++col) {
        const double pivot = m[col][col];
        for (int k = 0; k < 4; ++k)
            m[col][k] /= pivot;
        for (int row = 0; row < 3; ++row) {
            if (row == col)
                continue;
            const double factor = m[row][col];
            for (int k = 0; k < 4; ++k)
                m[row][k] -= factor * m[col][k];
        }
    }
    return {m[0][3], m[1][3], m[2][3]};
}

} // namespace

D3DXVECTOR3 lerp_position(const D3DXVECTOR3& a, const D3DXVECTOR3& b, float t)
{
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return a;
    return a + (b - a) * t;
}

void sustained_move_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    const std::shared_ptr<actor_t> found = actor.lock();
    if (!found) {
        finish();
        return;
    }
    step(*found, state.dt);
}

horizontal_move_t::horizontal_move_t(implement_t* owner, std::int32_t unit_id, stratum::cell_pos cell,
                                     double duration, double exponent)
    : sustained_move_t(owner, unit_id), target_cell(cell), target(stratum::cell_pos_to_world(cell)),
      boost_time(std::fabs(duration) * 0.5), duration(duration), exponent(exponent)
{
}

void horizontal_move_t::begin(actor_t& actor)
{
    camera_lead = std::make_shared<int>(0);
    drop_expired_back(actor.camera_leads);
    actor.camera_leads.push_back(camera_lead);
    actor.set_cell(target_cell.x, target_cell.y);
    start = actor.base_position();
    if (duration < 0.0) {
        const float dx = target.x - start.x;
        const float dz = target.z - start.z;
        duration = -duration * double(std::sqrt(dx * dx + dz * dz) / 5.0f);
    }
    boost_time = std::min(next_double_down(duration), std::max(duration - boost_lead, duration * 0.5));
    if (actor.carry_time > 0.0) {
        const double carried = actor.carry_time;
        actor.carry_time = 0.0;
        step(actor, std::min(carry_limit, carried));
        owner->core.step_again = true;
    }
}

void horizontal_move_t::step(actor_t& actor, double dt)
{
    if (finished())
        return;
    elapsed += dt;
    // No target: the actor stays where it stood.
    if (std::isnan(target.x) || std::isnan(target.z)) {
        finish();
        return;
    }
    // A duration that is not positive arrives at once.
    const bool timed = duration > 0.0;
    const double f = timed ? std::pow(std::min(elapsed / duration, 1.0), exponent) : 1.0;
    actor.set_position({towards(start.x, target.x, f), actor.base_position().y, towards(start.z, target.z, f)});
    if (elapsed >= boost_time) {
        owner->core.boost(std::max(duration - elapsed, 0.0) + boost_tail);
        boost_time = std::numeric_limits<double>::infinity();
    }
    if (timed && elapsed - duration < 0.0)
        return;
    if (timed)
        actor.carry_time = std::max(actor.carry_time, elapsed - duration);
    finish();
}

void horizontal_move_t::end(actor_t*)
{
    camera_lead.reset();
}

fly_t::fly_t(implement_t* owner, std::int32_t unit_id, stratum::cell_pos cell, double seconds)
    : horizontal_move_t(owner, unit_id, cell, std::isnan(seconds) ? seconds : std::max(seconds, 0.0), 1.0)
{
}

run_t::run_t(implement_t* owner, std::int32_t unit_id, stratum::cell_pos cell, double seconds_per_cell)
    : horizontal_move_t(owner, unit_id, cell, std::isnan(seconds_per_cell) ? seconds_per_cell
                                                                          : -std::max(seconds_per_cell, 0.0),
                        1.0)
{
}

void run_t::begin(actor_t& actor)
{
    horizontal_move_t::begin(actor);
    if (!actor.puppet || finished())
        return;
    const string_t& name = anime_name(anime);
    puppet::implement_t& node = *actor.puppet->node_ptr;
    const puppet::implement_t::playing_t* playing = node.playing();
    const bool busy = playing && playing->returns_to_passive && !playing->finished;
    if ((actor.row->flags & actorinf_t::run_once_flag) && !busy) {
        const double length = node.motion_length(name);
        if (length < 10.0 && node.play(name, false, std::min(length, duration)).started) {
            actor.motion_holders.clear();
            return;
        }
    }
    run_handle = actor.puppet->add_passive(name, anime, false);
    actor.motion_holders.clear();
}

void run_t::end(actor_t* actor)
{
    if (run_handle) {
        auto keeper = std::make_shared<general::unsell_t>(std::vector<std::shared_ptr<void>>{run_handle},
                                                          run_after_seconds);
        owner->core.advancers.add(keeper);
        suicider::own(owner->core.owned_nodes, keeper);
        run_handle.reset();
    }
    horizontal_move_t::end(actor);
}

launch_t::launch_t(implement_t* owner, std::int32_t unit_id)
    : sustained_move_t(owner, unit_id), duration(0.1 * (std::sqrt(60.0) - std::sqrt(0.0)) / (std::sqrt(25.0) - std::sqrt(0.0)))
{
}

void launch_t::step(actor_t& actor, double dt)
{
    elapsed += dt;
    const double f = duration > 0.0 ? std::pow(std::min(elapsed / duration, 1.0), exponent) : 1.0;
    put_height(actor, towards(from, to, f));
    if (!(duration > elapsed))
        finish();
}

toss_t::toss_t(implement_t* owner, std::int32_t unit_id, float height, double duration, double portion)
    : sustained_move_t(owner, unit_id), duration(duration), portion(portion)
{
    const std::array<double, 3> arc = toss_arc(height);
    a = arc[0];
    b = arc[1];
    c = arc[2];
}

void toss_t::step(actor_t& actor, double dt)
{
    elapsed += dt;
    const double s = (duration > 0.0 ? std::min(elapsed / duration, 1.0) : 1.0) * portion + shift;
    put_height(actor, float(a * s * s + b * s + c));
    if (!(duration > elapsed))
        finish();
}

fall_t::fall_t(implement_t* owner, std::int32_t unit_id, float floor, double time_scale)
    : sustained_move_t(owner, unit_id), floor(floor),
      time_scale(time_scale > 0.0 ? std::max(time_scale, std::numeric_limits<double>::epsilon()) : time_scale)
{
}

void fall_t::step(actor_t& actor, double dt)
{
    float y = actor.base_position().y;
    bool falling = true;
    if (!(time_scale > 0.0)) {
        // No positive time scale: the fall would never take a step.
        y = floor;
        falling = false;
    } else {
        const double h = time_scale * (1.0 / fall_steps_per_second);
        accumulated += time_scale * dt;
        while (accumulated >= h) {
            speed += h * gravity;
            accumulated -= h;
            y -= float(speed);
            if (floor >= y) {
                y = floor;
                falling = false;
                break;
            }
        }
    }
    put_height(actor, y);
    on_height(actor, y);
    if (!falling)
        finish();
}

void drop_t::on_height(actor_t& actor, float y)
{
    if (y > 0.0f || clip || !actor.puppet)
        return;
    puppet::implement_t& node = *actor.puppet->node_ptr;
    node.ground_height = std::numeric_limits<float>::quiet_NaN();
    clip = std::make_shared<float>(0.0f);
    if (!node.pull_maximum)
        node.pull_maximum = std::make_unique<std::vector<std::weak_ptr<float>>>();
    node.pull_maximum->push_back(clip);
    node.update_pull();
}

void drop_t::end(actor_t*)
{
    clip.reset();
}

recipro_t::recipro_t(implement_t* owner, std::int32_t unit_id, const stratum::cell_box& box, stratum::grid_point at,
                     double go, double stay, double back)
    : sustained_move_t(owner, unit_id), start(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f), t1(go),
      point(stratum::point_to_world(at)), t2(go + stay), cell_target(stratum::cell_to_world(box)),
      t3(go + stay + back)
{
}

void recipro_t::step(actor_t& actor, double dt)
{
    if (std::isnan(start.x))
        start = actor.base_position();
    elapsed += dt;
    if (elapsed < t1) {
        phase = 1;
        actor.set_position(lerp_position(start, point, float(t1 == 0.0 ? 1.0 : elapsed / t1)));
    } else if (elapsed < t2) {
        if (phase != 2)
            actor.set_position(point);
        phase = 2;
    } else if (elapsed < t3) {
        phase = 3;
        actor.set_position(lerp_position(point, cell_target, float(t3 == t2 ? 1.0 : (elapsed - t2) / (t3 - t2))));
    } else {
        if (phase != 4)
            actor.set_position(cell_target);
        phase = 4;
        finish();
    }
}

} // namespace orvane::Interface
