#include "camp/system/process_advancer.h"

#include "adv/scenario/nested_updates.h"

#include <algorithm>

namespace orvane::camp {

namespace {

bool on_stack(const CProcess* process)
{
    const auto& stack = CProcess::process_stack();
    return std::find(stack.rbegin(), stack.rend(), process) != stack.rend();
}

// Updates `process` on top of the stack with the camp's own update switched off, and puts the
// stack back afterwards. The extra reference keeps the camp alive should the update close it.
void update_on_top(CProcess& process, CProcess& camp, double dt)
{
    camp.AddRef();
    {
        adv::nested_scenario_update_t nested;
        const std::uint8_t camp_updates = camp.update_enabled;
        CProcess* const top = CProcess::Top();
        CProcess::BringToTop(&process);
        camp.update_enabled = 0;
        process.Update(dt);
        camp.update_enabled = camp_updates;
        CProcess::BringToTop(top);
    }
    camp.Release();
}

} // namespace

void process_advancer_t::advance(const advancer::state_t& state)
{
    if (process == nullptr || !on_stack(process)) {
        suicide();
        return;
    }
    CProcess* const camp = bring_to_top ? CProcess::Topmost("Camp") : nullptr;
    if (camp == nullptr)
        process->Update(state.dt);
    else
        update_on_top(*process, *camp, state.dt);
}

} // namespace orvane::camp
