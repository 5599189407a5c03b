#include "scene/puppet/keep_alive.h"

namespace orvane::general {

void detail::holder_t::release()
{
    // Front to back, so the objects die in the order they were handed over.
    for (std::shared_ptr<void>& reference : held_)
        reference.reset();
    held_.clear();
    suicide();
}

void unsell_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    remaining_ -= state.advance_dt;
    if (remaining_ > 0)
        return;
    release();
}

void watcher_1_t::advance(const advancer::state_t& state)
{
    if (!state.running || !watched_.expired())
        return;
    release();
}

} // namespace orvane::general
