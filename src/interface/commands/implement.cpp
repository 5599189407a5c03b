#include "interface/commands/implement.h"

#include "core/core.h"
#include "core/layer3d_ports.h"

namespace orvane::Interface {

implement_t::implement_t(std::weak_ptr<implement_t> self, core::core_t& core, core::has_3d_t& layer, void* extra,
                         interface_t* facade)
    : enable_pre_shared_from_this(self), core(core), layer(layer), extra(extra),
      main_driver(std::make_shared<driver::container_t>(core.advancers, main_driver_key)),
      second_driver(std::make_shared<driver::container_t>(core.advancers, second_driver_key)), facade(facade)
{
    priority = order_key;
    core.advancers.add(std::shared_ptr<implement_t>(self));
}

implement_t::~implement_t()
{
    second_driver->close();
    main_driver->close();
    // The floor's effects end with its presentation.
    core::effect_port().clear_effects();
}

void implement_t::advance(const advancer::state_t& /*state*/)
{
    if (follow_focus)
        follow_focus();
}

bool implement_t::script_events_pending() const
{
    return core.adventure && core.adventure->has_queued_calls();
}

} // namespace orvane::Interface
