#include "battle/camp_io/preview_ranges.h"

#include "battle/logic/skill_targets.h"
#include "foundation/installed_part.h"

namespace orvane::battle {

namespace {

port_slot<preview_range_port_t>& preview_range_slot()
{
    static port_slot<preview_range_port_t> slot;
    return slot;
}

preview_range_t from_rules(logic::range_targets_t targets)
{
    return {std::move(targets.hits), std::move(targets.reach), false};
}

} // namespace

preview_range_t preview_range_port_t::compute(const logic::range_use_t& use)
{
    return from_rules(logic::compute_range_targets(use));
}

preview_range_t preview_range_port_t::in_sight(const info::skillinf_t& row, unit::unit_t& user, std::int32_t direction)
{
    return from_rules(logic::in_sight(row, user, direction));
}

preview_range_port_t& preview_range_port()
{
    return preview_range_slot().get();
}

void install_preview_range_port(preview_range_port_t* port)
{
    preview_range_slot().install(port);
}

} // namespace orvane::battle
