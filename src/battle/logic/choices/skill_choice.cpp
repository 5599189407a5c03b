#include "battle/logic/choices/skill_choice.h"

#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "battle/unit/party_gauges.h"
#include "battle/unit/unit.h"
#include "data/party/valets.h"
#include "data/rules/deviltry.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t tracked_companions_reach = 0x220000FC;
constexpr std::int32_t calls_companion_effect = 75;
constexpr std::int32_t needs_companions_effect = 71;

bool any_row_of_effect(std::int32_t skill_id, std::int32_t effect_kind)
{
    const auto rows = info::skill_rows(skill_id);
    return std::any_of(rows.begin(), rows.end(),
                       [&](const info::skillinf_t& row) { return row.effect_kind == effect_kind; });
}

bool companion_ready_for(system_t& system, const info::skillinf_t& row)
{
    if (row.reach_range == tracked_companions_reach)
        return !collect_tracked_units(system, true).empty();
    return any_tracked_unit(system, true);
}

// A standing companion counts as called, and none of them was called by this skill.
bool called_by_another_skill(system_t& system, std::int32_t skill_id)
{
    bool some_standing = false;
    bool with_skill = false;
    find_standing_tracked_unit_with(system, skill_id, some_standing, with_skill);
    return some_standing && !with_skill;
}

bool gauge_reaches(const info::skillinf_t& row)
{
    return row.gauge == 0 || std::min(unit::party_gauge_of(), info::deviltry_cap()) >= float(row.gauge);
}

// The party's companions not away and not standing on the floor; a family counts once.
std::int32_t companions_to_call(const system_t& system)
{
    std::int32_t count = 0;
    std::set<std::int32_t> families;
    for (const auto& [member_id, record] : data::unpack_valets()) {
        if (record.away || is_unit_alive(system, member_id, true))
            continue;
        const info::unitinf_t* row = info::find_unitinf(record.unit_id);
        if (!row || !row->in_family() || families.insert(row->family_id()).second)
            ++count;
    }
    return count;
}

bool enough_companions_to_call(const system_t& system, std::int32_t skill_id)
{
    if (!any_row_of_effect(skill_id, needs_companions_effect))
        return true;
    const std::int32_t available = companions_to_call(system);
    for (const info::skillinf_t& row : info::skill_rows(skill_id))
        if (row.effect_kind == needs_companions_effect && available < row.param)
            return false;
    return true;
}

} // namespace

bool can_choose_skill(bool offer_only, unit::unit_t& unit, const info::skillinf_t& row)
{
    if (!unit.system)
        return false;
    system_t& system = *unit.system;
    if (!offer_only) {
        if (!can_use_skill(unit, row) || !companion_ready_for(system, row))
            return false;
        if (any_row_of_effect(row.id, calls_companion_effect) && called_by_another_skill(system, row.id))
            return false;
    }
    if (!gauge_reaches(row))
        return false;
    if (offer_only)
        return true;
    return !any_tracked_unit_with_passive(system) && enough_companions_to_call(system, row.id);
}

bool skill_usable(unit::unit_t& unit, const info::skillinf_t& row)
{
    return can_choose_skill(false, unit, row) && can_afford_skill(unit, row);
}

} // namespace orvane::battle::logic
