#include "interface/commands/movement/swap.h"

#include "foundation/runtime/numeric.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/presentation/implement.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orvane::Interface {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// The first form's circle: its centre this far before the end point.
constexpr float first_form_radius = 0.2f;
// Runs after the moves of the same sub-step.
constexpr std::int32_t swap_order_key = 1;

// A NaN or non-positive duration ends at the first running step.
double positive_duration(double duration)
{
    constexpr double least = std::numeric_limits<double>::min();
    return duration > least ? duration : least;
}

float distance(stratum::grid_point a, stratum::grid_point b)
{
    const stratum::grid_point d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// The puppet on the floor at the grid point; the actor's own place stays.
void place_puppet(actor_t& actor, float x, float y)
{
    if (actor.puppet)
        actor.snap_puppet(false, x, y);
}

} // namespace

swap_t::swap_t(implement_t* owner, std::int32_t unit_id, bool arriving, stratum::grid_point point, double duration,
               std::weak_ptr<void> watched)
    : sustained_command_t(owner), watched(std::move(watched)), unit_id(unit_id), end_point(point),
      centre(point.x, point.y - first_form_radius), duration(positive_duration(duration)), needs_actor(true)
{
    radius = distance(centre, end_point);
    if (!arriving) {
        alpha_from = 1.0;
        alpha_to = 0.0;
    }
    set_path(arriving);
}

swap_t::swap_t(implement_t* owner, const std::shared_ptr<actor_t>& actor, stratum::grid_point centre,
               stratum::grid_point end, double duration, std::weak_ptr<void> watched)
    : sustained_command_t(owner), watched(std::move(watched)), actor(actor), unit_id(actor->unit_id),
      radius(distance(centre, end)), end_point(end), centre(centre), duration(positive_duration(duration)),
      needs_actor(false)
{
    set_path(true);
}

void swap_t::set_path(bool arriving)
{
    const float theta = wrap_to_period(std::atan2(end_point.y - centre.y, end_point.x - centre.x) + pi, 2.0f * pi);
    angle_from = arriving ? theta : theta - pi;
    angle_to = arriving ? theta - pi : theta - 2.0f * pi;
    angle = angle_from;
    priority = swap_order_key;
}

void swap_t::advance(const advancer::state_t& state)
{
    // The exchange waits for the watched object, whatever the sub-step.
    if (!watched.expired())
        return;
    if (needs_actor) {
        needs_actor = false;
        const std::shared_ptr<actor_t> found = owner->actors.find_actor(unit_id);
        actor = found;
        if (found && found->puppet)
            alpha = found->add_alpha_factor(alpha_from);
    }
    if (!state.running)
        return;
    elapsed += state.dt;
    const std::shared_ptr<actor_t> live = actor.lock();
    if (duration > elapsed) {
        const double s = elapsed / duration;
        if (alpha)
            *alpha = alpha_from == alpha_to ? alpha_from : alpha_from + (alpha_to - alpha_from) * s;
        if (live) {
            angle = angle_from == angle_to ? angle_from : float(angle_from + (angle_to - angle_from) * s);
            place_puppet(*live, centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius);
        }
        return;
    }
    if (live)
        place_puppet(*live, end_point.x, end_point.y);
    finish();
}

} // namespace orvane::Interface
