// The two scaling nodes of a warp jump: the ghost shrinking at the old place, the actor growing
// at the new one.
#include "interface/commands/movement/warp.h"

namespace orvane::Interface {

namespace {

// The jump's linear scale at `elapsed`: the whole way for an empty duration.
float jump_scale(double elapsed, double duration, float start, float end)
{
    if (start == end)
        return start;
    const double share = duration == 0.0 ? 1.0 : elapsed / duration;
    return float(double(start) + (double(end) - double(start)) * share);
}

} // namespace

warp_t::executor_t::scale_down_t::scale_down_t(std::shared_ptr<puppet::puppet_t> ghost, double duration, float start,
                                               std::array<float, 2> base)
    : ghost(std::move(ghost)), duration(duration), start(start), base(base)
{
}

void warp_t::executor_t::scale_down_t::advance(const advancer::state_t& state)
{
    if (!ghost || state.advance_dt <= 0.0)
        return;
    elapsed += state.advance_dt;
    if (elapsed < duration) {
        const float scale = jump_scale(elapsed, duration, start, end);
        ghost->node_ptr->set_scale(scale * base[0], scale * base[1]);
        return;
    }
    ghost.reset();
    suicide();
}

warp_t::executor_t::scale_up_t::scale_up_t(std::weak_ptr<actor_t> actor, double duration, std::shared_ptr<float> factor)
    : actor(std::move(actor)), duration(duration), factor(std::move(factor))
{
}

void warp_t::executor_t::scale_up_t::advance(const advancer::state_t& state)
{
    if (!factor || state.advance_dt <= 0.0)
        return;
    elapsed += state.advance_dt;
    if (elapsed >= duration) {
        current = end;
        suicide();
        return;
    }
    const float scale = jump_scale(elapsed, duration, start, end);
    if (scale == current)
        return;
    current = scale;
    *factor = scale;
    if (const std::shared_ptr<actor_t> grown = actor.lock())
        grown->apply_scale();
}

void warp_t::executor_t::scale_up_t::on_suicide(bool teardown)
{
    factor.reset();
    // At the core's teardown the actor's presentation may already be going.
    if (teardown)
        return;
    if (const std::shared_ptr<actor_t> grown = actor.lock())
        grown->apply_scale();
}

} // namespace orvane::Interface
