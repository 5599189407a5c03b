#include "battle/system/party_members.h"
#include "battle/system/system.h"
#include "battle/unit/valet_unit.h"

#include <algorithm>

namespace orvane::battle::unit {

std::vector<std::shared_ptr<unit_t>> unit_t::collect_live_units() const
{
    std::vector<std::shared_ptr<unit_t>> live;
    if (!system)
        return live;
    unit_chain_map_t& chain = system->chain;
    ++chain.walk_depth;
    for (const auto& [order, held] : chain.entries)
        if (const std::shared_ptr<unit_t> unit = held.lock(); unit && unit->get_hp() >= 1.0 &&
                                                              std::find(live.begin(), live.end(), unit) == live.end())
            live.push_back(unit);
    if (--chain.walk_depth == 0)
        std::erase_if(chain.entries, [](const auto& entry) { return entry.second.expired(); });
    return live;
}

void valet_unit_t::chain_link()
{
    if (system)
        register_member(*system, std::static_pointer_cast<valet_unit_t>(shared_from_this()));
}

} // namespace orvane::battle::unit
