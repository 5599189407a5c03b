#include "battle/logic/actions/weighted_picks.h"

#include "battle/unit/unit.h"

namespace orvane::battle::logic {

void keep_standing_units(std::vector<std::shared_ptr<unit::unit_t>>& units)
{
    std::erase_if(units, [](const std::shared_ptr<unit::unit_t>& unit) { return !unit || !unit->is_able(); });
}

} // namespace orvane::battle::logic
