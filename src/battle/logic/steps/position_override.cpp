#include "battle/logic/steps/position_override.h"

#include "battle/unit/unit.h"

namespace orvane::battle::logic {

position_override_t::~position_override_t()
{
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved)
        saved->unit->area = saved->area;
}

void position_override_t::move(unit::unit_t& unit, const stratum::cell_box& area)
{
    saved_.push_back({&unit, unit.area});
    unit.area = area;
}

} // namespace orvane::battle::logic
