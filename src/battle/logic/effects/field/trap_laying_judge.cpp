#include "battle/logic/effects/field/trap_laying_judge.h"

#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t watched_trap_flag = 0x04; // unit row byte 71

} // namespace

std::int32_t judge_add_trap(const unit::unit_t& user, const unit::unit_t& /*candidate*/, const info::skillinf_t& row)
{
    bool watched = false;
    bool ignited = false;
    for (const lower_map_t::entry_t& entry : user.system->lowers.entries) {
        const auto* trap = dynamic_cast<const unit::ltrap_t*>(entry.lower.get());
        if (!trap || !trap->race || !(trap->race->flags71 & watched_trap_flag))
            continue;
        watched = true;
        ignited = ignited || !trap->ext;
    }
    const bool mode_0 = std::int16_t(row.param) == 0;
    const bool all_unignited = watched && !ignited;
    return all_unignited == mode_0 ? 0 : 2;
}

} // namespace orvane::battle::logic
