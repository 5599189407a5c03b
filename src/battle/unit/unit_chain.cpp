#include "battle/system/party/party_members.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "battle/unit/valet_unit.h"

namespace orvane::battle::unit {

std::vector<std::shared_ptr<unit_t>> unit_t::collect_live_units() const
{
    std::vector<std::shared_ptr<unit_t>> live;
    if (system)
        system->visit_tracked_units([&](unit_t& unit) {
            if (unit.is_alive())
                live.push_back(shared_unit(unit));
        });
    return live;
}

void valet_unit_t::chain_link()
{
    if (system)
        register_member(*system, std::static_pointer_cast<valet_unit_t>(shared_from_this()));
}

} // namespace orvane::battle::unit
