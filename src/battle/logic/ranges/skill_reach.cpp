#include "battle/logic/ranges/skill_reach.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/ranges/range_request.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t target_foes_may_use = 0x20;
constexpr std::uint8_t reach_flag_extra_cells = 0x08;

std::int32_t footprint_width(const unit::unit_t& unit)
{
    return unit.area.x1 - unit.area.x0;
}

} // namespace

bool box_meets_grown(const stratum::cell_box& footprint, const stratum::cell_box& other, std::int32_t margin)
{
    const std::int64_t m = std::max(margin, 0);
    return footprint.x0 - m < other.x1 && other.x0 < footprint.x1 + m && footprint.y0 - m < other.y1
        && other.y0 < footprint.y1 + m;
}

bool is_whole_floor_reach(std::int32_t range_id)
{
    switch (std::uint32_t(range_id)) {
    case 0x220000F0:
    case 0x220000F5:
    case 0x220000F6:
    case 0x220000F7:
    case 0x220000F8:
    case 0x220000F9:
    case 0x220000FA:
    case 0x220000FC:
        return true;
    default:
        return false;
    }
}

cell_list_t reach_cells_for_request(const range_request_t& request, const unit::unit_t& unit, cell_selection selection,
                                    std::int32_t direction, bool add_holder)
{
    rangeinf_t* row = rangeinf_t::find(request, footprint_width(unit));
    return filter_reach_cells(rangeinf_t::sorted_offsets(row, selection, direction), row, *unit.system, unit, unit.area,
                              is_held(unit), add_holder);
}

cell_list_t basic_skill_cells_toward(const unit::unit_t& unit, std::int32_t direction)
{
    return reach_cells_for_request(unit_range_request(unit), unit, selection_for(unit, unit.basic_skill().row),
                                   direction, true);
}

cell_list_t basic_skill_cells(const unit::unit_t& unit)
{
    rangeinf_t* row = rangeinf_t::find(unit_range_request(unit), footprint_width(unit));
    return filter_reach_cells(rangeinf_t::all_direction_offsets(row, selection_for(unit, unit.basic_skill().row)), row,
                              *unit.system, unit, unit.area, is_held(unit), true);
}

std::int32_t skills_reach(std::span<const std::int32_t> skill_ids, const unit::unit_t& unit)
{
    const std::int32_t whole_floor = config::whole_floor_reach.read();
    const bool foe = (unit.side_flags & unit::side_foe_bits) != 0;
    std::set<std::tuple<std::int32_t, cell_selection, bool>> ranges;
    for (std::int32_t id : skill_ids) {
        const info::skillinf_t* skill = info::find_skillinf_by_key(id);
        if (!skill || (foe && !(skill->target_byte & target_foes_may_use)))
            continue;
        if (is_whole_floor_reach(skill->reach_range))
            return whole_floor;
        if (skill->reach_range == own_range_id)
            continue;
        ranges.emplace(skill->reach_range, selection_for(unit, skill), (skill->target_byte & target_foes_may_use) != 0);
    }
    std::int32_t reach = config::smallest_reach.read();
    const std::int32_t width = unit.race ? unit.race->size : 1;
    for (const auto& [range_id, selection, foes_may_use] : ranges)
        for (stratum::cell_pos at : rangeinf_t::all_direction_offsets(rangeinf_t::find({range_id, {}, false}, width),
                                                                       selection))
            reach = std::int32_t(std::max<std::int64_t>({reach, std::llabs(at.x), std::llabs(at.y)}));
    if (unit.race && (unit.race->reach_flags & reach_flag_extra_cells))
        reach += config::reach_flag_extra.read();
    return reach;
}

bool in_reach(const unit::unit_t& unit, const stratum::cell_box& other, std::int32_t room, reach_margin_t margin)
{
    if (!margin.no_room && room != -1) {
        const stratum::stratum_t* floor = unit.system ? unit.system->stratum_holder->floor() : nullptr;
        if (floor && stratum::room_at(floor->view(), {other.x0, other.y0}).first == room)
            return true;
    }
    return box_meets_grown(unit.area, other, margin.margin);
}

bool near_area(const unit::unit_t& unit, const stratum::cell_box& other, std::int32_t margin)
{
    return box_meets_grown(unit.area, other, margin);
}

bool near_area(const unit::unit_t& unit, stratum::cell_pos position, std::int32_t margin)
{
    const std::int64_t m = std::max(margin, 0);
    const stratum::cell_box& box = unit.area;
    return box.x0 - m <= position.x && position.x < box.x1 + m && box.y0 - m <= position.y && position.y < box.y1 + m;
}

bool near_unit(const unit::unit_t& unit, const unit::unit_t& other, std::int32_t margin, bool use_partner)
{
    const unit::unit_t* measured = &other;
    std::shared_ptr<unit::unit_t> partner;
    if (use_partner) {
        partner = other.hug.held_unit();
        if (!partner)
            partner = other.hug.holder_unit();
        if (partner && partner->is_alive())
            measured = partner.get();
    }
    return box_meets_grown(unit.area, measured->area, margin);
}

bool any_unit_has_passive_kind(const system_t& system, bool companions_only)
{
    for (const auto& [id, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && unit->has_passive_kind(passive::darkness)
            && (!companions_only || (unit->side_flags & unit::side_companion)))
            return true;
    }
    return false;
}

} // namespace orvane::battle::logic
