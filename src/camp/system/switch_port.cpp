#include "camp/system/switch_port.h"

#include "camp/system/camp_system.h"

namespace orvane::camp {

std::vector<std::weak_ptr<battle::player_observer_t>>* party_switch_port_t::camp_observers()
{
    const std::shared_ptr<system_t> camp = running_camp();
    return camp ? &camp->switch_listeners : nullptr;
}

} // namespace orvane::camp
