// The camp's warnings before a throw over the floor: whether it would hit nobody, and whether it
// would hit a member of the party.
#include "battle/camp_io/floor_io.h"

#include "battle/logic/commands/inventory_slots.h"
#include "battle/camp_io/preview_ranges.h"
#include "battle/camp_io/range_preview.h"
#include "battle/camp_io/throw_skills.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"

#include <algorithm>

namespace orvane::battle {

namespace {

// With this passive kind a party member the throw would hit counts only within the thrower's
// reach.
constexpr std::int32_t spares_distant_party_kind = 29;
// The mode whose throw flies at the nearest target only.
constexpr std::int32_t nearest_only_mode = 0;

// The throw row hits whatever it reaches: no targets are looked for (byte 85 bit 2).
bool skips_target_check(const info::skillinf_t& row)
{
    return row.flag(85, 2);
}

// The thrower's room (none outside rooms) and sight reach the box.
bool in_thrower_reach(const unit::unit_t& thrower, const stratum::cell_box& box)
{
    return in_view_reach(thrower, box, view_region_of(thrower));
}

bool catches(const logic::range_hit_t& hit, const std::function<bool(const unit::unit_t&)>& test)
{
    return std::ranges::any_of(hit.units, [&](const auto& unit) { return unit && test(*unit); });
}

} // namespace

std::optional<io_t::throw_aim_t> io_t::throw_aim(std::int32_t index, std::int32_t mode)
{
    const auto unit = player();
    const data::item_t* slot = inventory_slot_at(index);
    if (!mode_skill(mode) || !unit || !slot)
        return std::nullopt;
    if (data::item_list_t::unpack(data::item_list_id::inventory).check_not_equipped(*slot) != data::item_ok)
        return std::nullopt;
    const info::skillinf_t* skill = item_throw_skill(slot->id, *unit);
    if (!skill)
        return std::nullopt;
    const bool aims = !skips_target_check(*skill) || (slot->row && slot->row->aims());
    return throw_aim_t{unit, skill, aims};
}

bool io_t::throw_spares_party(std::int32_t index, std::int32_t mode)
{
    if (!floor_live())
        return data::io_t::throw_spares_party(index, mode);
    const auto aim = throw_aim(index, mode);
    if (!aim)
        return false;
    if (!aim->aims)
        return true;
    unit::unit_t& thrower = *aim->thrower;
    const preview_range_t targets = preview_range_port().in_sight(*aim->skill, thrower, thrower.dir);
    if (targets.groups.empty())
        return true;
    std::span<const logic::range_hit_t> counted = targets.groups;
    if (mode == nearest_only_mode) {
        // The first of the equally near groups.
        const auto nearest = std::ranges::min_element(counted, {}, [&](const logic::range_hit_t& hit) {
            return stratum::corner_step_distance(hit.box, thrower.area);
        });
        counted = {nearest, 1};
    }
    const bool spares_distant = thrower.has_passive_kind(spares_distant_party_kind);
    const auto party_hit = [&](const unit::unit_t& unit) {
        return (unit.side_flags & unit::side_party_bits) && (!spares_distant || in_thrower_reach(thrower, unit.area));
    };
    return std::ranges::none_of(counted, [&](const logic::range_hit_t& hit) { return catches(hit, party_hit); });
}

bool io_t::throw_has_target(std::int32_t index, std::int32_t mode)
{
    if (!floor_live())
        return data::io_t::throw_has_target(index, mode);
    const auto aim = throw_aim(index, mode);
    if (!aim)
        return false;
    unit::unit_t& thrower = *aim->thrower;
    const preview_range_t targets = preview_range_port().in_sight(*aim->skill, thrower, thrower.dir);
    const bool spares_distant = thrower.has_passive_kind(spares_distant_party_kind);
    const auto target = [&](const unit::unit_t& unit) {
        if (aim->aims)
            return (unit.side_flags & unit::side_foe_bits) && in_thrower_reach(thrower, unit.area);
        return (unit.side_flags & unit::side_party_bits) && (!spares_distant || in_thrower_reach(thrower, unit.area));
    };
    return std::ranges::any_of(targets.groups, [&](const logic::range_hit_t& hit) { return catches(hit, target); });
}

} // namespace orvane::battle
