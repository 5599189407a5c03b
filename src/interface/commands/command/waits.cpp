#include "interface/commands/command/waits.h"

#include "core/core.h"
#include "interface/commands/presentation/implement.h"

namespace orvane::Interface {

void wait_time_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    remaining -= state.advance_dt;
    if (!(remaining > 0)) // NaN seconds end here as well
        finish();
}

void wait_watch_t::advance(const advancer::state_t& state)
{
    if (state.running && watched.expired())
        finish();
}

void wait_adv_t::advance(const advancer::state_t& state)
{
    // `advancing`: the core runs, is the top process and the frame is not held.
    if (state.advancing && !owner->script_events_pending())
        finish();
}

} // namespace orvane::Interface
