#include "battle/logic/commands/unit_capabilities.h"

#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t seal_kind = 25;
constexpr std::int32_t reason_kind = 54;
constexpr std::int32_t kind40 = 40;
constexpr std::int32_t reason_id_a = 0x24000004;
constexpr std::int32_t reason_id_b = 0x24000002;

constexpr std::uint32_t seal(std::int32_t seal_class)
{
    return 1u << seal_class;
}
// The classes the skill block counts, and those that leave some skill usable.
constexpr std::uint32_t counted_classes =
    seal(1) | seal(3) | seal(4) | seal(5) | seal(8) | seal(9) | seal(10) | seal(11);
constexpr std::uint32_t skill_classes = counted_classes & ~seal(1);
constexpr std::uint32_t unit_row_classes = seal(9) | seal(10) | seal(11);

// The seal classes of all the unit's kind-25 passives together.
std::uint32_t sealed_classes(const unit::unit_t& unit)
{
    std::uint32_t sealed = 0;
    if (!unit.has_passive_kind(seal_kind))
        return sealed;
    unit.any_passive(seal_kind, [&](const info::passiveinf_t& row) {
        sealed |= std::uint32_t(row.param);
        return false;
    });
    return sealed;
}

// Inert by its row (unless its base row exempts it) or, for an enemy, by its passive.
bool blocks_action(const unit::unit_t& unit)
{
    return unit.is_durable_inert() || unit.is_inert_by_passive();
}

bool world_stopped(const unit::unit_t& unit)
{
    return unit.system && unit.system->world.stw;
}

bool refused_by_unit_row_seal(const info::skillinf_t& row, std::uint32_t sealed)
{
    if (!(sealed & unit_row_classes) || !row.names_unit_row())
        return false;
    const info::unitinf_t* named = info::find_unitinf(row.id);
    return named && (((sealed & seal(9)) && named->is_21000060()) || ((sealed & seal(10)) && named->is_21000061()) ||
                     ((sealed & seal(11)) && named->is_21000063()));
}

bool refused_by_seals(const info::skillinf_t& row, std::uint32_t sealed)
{
    return ((sealed & seal(3)) && row.seal_class_3()) || ((sealed & seal(4)) && row.seal_class_4()) ||
           ((sealed & seal(5)) && row.seal_class_5()) || ((sealed & seal(7)) && row.is_hostile()) ||
           ((sealed & seal(8)) && row.effect_kind == 1) || refused_by_unit_row_seal(row, sealed);
}

bool at_full_hp(const unit::unit_t& unit)
{
    const double maximum = unit.get_max_hp();
    return std::trunc(unit.clamp_to_hp(maximum)) >= std::trunc(maximum) && unit.is_alive();
}

} // namespace

bool free_skills(const unit::unit_t& unit)
{
    return unit.system && unit.system->difficulty && unit.system->difficulty->free_skills();
}

std::int32_t action_block_reason(const unit::unit_t& unit)
{
    if (blocks_action(unit))
        return 1;
    if ((unit.side_flags & 0xFF00) && world_stopped(unit))
        return 6;
    if (!unit.has_passive_kind(reason_kind))
        return 0;
    const bool a = unit.has_passive_id(reason_id_a);
    const bool b = unit.has_passive_id(reason_id_b);
    return a && b ? 5 : a ? 3 : b ? 4 : 2;
}

std::int32_t skill_block_reason(const unit::unit_t& unit)
{
    if (const std::int32_t reason = action_block_reason(unit))
        return reason;
    return (sealed_classes(unit) & counted_classes) == counted_classes ? 6 : 0;
}

bool can_use_skills(const unit::unit_t& unit)
{
    if (action_block_reason(unit) != 0)
        return false;
    return (sealed_classes(unit) & skill_classes) != skill_classes;
}

bool can_act_freely(const unit::unit_t& unit)
{
    return !unit.is_inert() && action_block_reason(unit) == 0 && !(sealed_classes(unit) & seal(1)) &&
           !unit.hug.in_hug();
}

bool skills_not_sealed(const unit::unit_t& unit)
{
    return !(sealed_classes(unit) & seal(8));
}

bool can_use_skill(const unit::unit_t& unit, const info::skillinf_t& row)
{
    if (!can_use_skills(unit))
        return false;
    if (const std::uint32_t sealed = sealed_classes(unit); sealed && refused_by_seals(row, sealed))
        return false;
    if (unit.has_passive_kind(kind40) ? row.refused_with_kind40() : row.needs_kind40())
        return false;
    if (row.refused_in_hug() && unit.hug.in_hug())
        return false;
    return !row.needs_full_hp() || at_full_hp(unit);
}

bool can_afford_skill(const unit::unit_t& unit, const info::skillinf_t& row)
{
    if (!can_use_skill(unit, row))
        return false;
    if (free_skills(unit))
        return true;
    const std::int32_t points = data::party_sp();
    const std::int32_t cost = row.sp_cost == info::skillinf_t::all_points ? std::max(points, 1) : row.sp_cost;
    return points >= cost;
}

} // namespace orvane::battle::logic
