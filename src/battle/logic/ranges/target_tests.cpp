#include "battle/logic/ranges/target_tests.h"

#include "battle/logic/commands/meddling.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/system/floors/unit_cells.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/numeric.h"
#include "foundation/types/scratch_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orvane::battle::logic {

namespace {

using stratum::cell_box;
using stratum::cell_pos;

constexpr std::uint8_t target_corridor_lines = 0x40;

bool share_a_side(const unit::unit_t& a, const unit::unit_t& b)
{
    return ((a.side_flags & unit::side_party_bits) && (b.side_flags & unit::side_party_bits))
        || ((a.side_flags & unit::side_foe_bits) && (b.side_flags & unit::side_foe_bits));
}

bool on_opposite_sides(const unit::unit_t& a, const unit::unit_t& b)
{
    return ((a.side_flags & unit::side_party_bits) && (b.side_flags & unit::side_foe_bits))
        || ((a.side_flags & unit::side_foe_bits) && (b.side_flags & unit::side_party_bits));
}

bool on_record_cells(const meddling_record_t& record, const cell_box& footprint)
{
    for (stratum::grid_no index : record.second)
        if (std::uint32_t(index) < stratum::grid_cell_count && box_holds(footprint, stratum::from_grid_no(index)))
            return true;
    return false;
}

// `from` stands in a corridor: the other box spans its columns or rows, touches it, or lies on
// an exact diagonal from it with open cells between.
bool lined_up(const floor_cells_t& floor, const cell_box& from, const cell_box& to)
{
    if ((to.x0 <= from.x0 && from.x1 <= to.x1) || (to.y0 <= from.y0 && from.y1 <= to.y1))
        return true;
    if (stratum::is_adjacent(from, to))
        return true;
    const std::int64_t n = std::llabs(std::int64_t(to.x0) - from.x0);
    if (n != std::llabs(std::int64_t(to.y0) - from.y0))
        return false;
    const stratum::grid_point a = stratum::cell_center(from);
    const stratum::grid_point b = stratum::cell_center(to);
    const cell_pos step = stratum::direction_vector(facing_sector({b.x - a.x, b.y - a.y}));
    cell_pos at{from.x0, from.y0};
    for (std::int64_t i = 1; i < n; ++i) {
        at = shifted_cell(at, step);
        if (!floor.open(at))
            return false;
    }
    return true;
}

} // namespace

bool side_rule_holds(const unit::unit_t& user, const unit::unit_t& candidate, std::int32_t rule)
{
    const bool inert = candidate.race && candidate.race->is_inert();
    switch (rule) {
    case 1:
        return share_a_side(user, candidate) && !inert;
    case 2:
        return on_opposite_sides(user, candidate) || inert;
    case 3:
        return true;
    case 4:
        return share_a_side(user, candidate) || inert;
    case 5:
        return on_opposite_sides(user, candidate) && !inert;
    case 6:
        return !inert;
    case 7:
        return inert;
    case 8:
        return on_opposite_sides(user, candidate) && !candidate.is_inert();
    default:
        return false;
    }
}

std::int32_t target_selector(const info::skillinf_t& skill)
{
    return (skill.target_byte >> 4) & 0x3;
}

bool corridor_lines_flag(const info::skillinf_t& skill)
{
    return (skill.target_byte & target_corridor_lines) != 0;
}

bool is_meddling(unit::unit_t& unit)
{
    return !(unit.side_flags & unit::side_player) && unit.check_controller_mark() != 0;
}

bool can_target_side(const unit::unit_t& user, unit::unit_t& candidate, std::int32_t rule)
{
    if (!is_meddling(candidate))
        return side_rule_holds(user, candidate, rule);
    const meddling_record_t& record = current_meddling_record();
    if (record.first == IS_MEDDLING_UNIT::never_target || !side_rule_holds(user, candidate, rule))
        return false;
    return record.first == IS_MEDDLING_UNIT::like_any_unit || on_record_cells(record, candidate.area);
}

stratum::direction facing_sector(stratum::grid_point vector)
{
    constexpr float full_turn = 2.0f * std::numbers::pi_v<float>;
    const float wrapped = wrap_to_period(stratum::vector_angle(vector), full_turn);
    if (std::isnan(wrapped))
        return stratum::no_direction;
    return stratum::direction(std::int32_t(std::round(wrapped * 8.0f / full_turn)) % 8);
}

bool footprint_hit(const cell_box& candidate, const unit::unit_t& user, bool corridor_lines,
                   std::span<const cell_pos> cells)
{
    bool found = false;
    for (std::int64_t y = candidate.y0; y < candidate.y1 && !found; ++y)
        for (std::int64_t x = candidate.x0; x < candidate.x1 && !found; ++x)
            found = std::ranges::binary_search(cells, cell_pos{std::int32_t(x), std::int32_t(y)}, yx_before);
    if (!found)
        return false;
    if (!corridor_lines)
        return true;
    const floor_cells_t floor(*user.system);
    if (floor.in_corridor({user.area.x0, user.area.y0}))
        return lined_up(floor, user.area, candidate);
    if (floor.in_corridor({candidate.x0, candidate.y0}))
        return lined_up(floor, candidate, user.area);
    return true;
}

bool can_target_unit(const unit::unit_t& user, unit::unit_t& candidate, std::int32_t rule, bool corridor_lines,
                     std::span<const cell_pos> cells)
{
    return can_target_side(user, candidate, rule) && footprint_hit(candidate.area, user, corridor_lines, cells);
}

bool may_aim_at(const target_context_t& context, unit::unit_t& candidate, std::int32_t rule)
{
    return candidate.get_hp() >= 1.0 && can_target_side(context.user, candidate, rule);
}

bool is_target_unit(const target_context_t& context, unit::unit_t& candidate, std::int32_t rule,
                    std::span<const cell_pos> cells)
{
    return may_aim_at(context, candidate, rule)
        && footprint_hit(candidate.area, context.user, context.corridor_lines, cells);
}

unit_search_rule_t unit_search_rule(const target_context_t& context, bool every_side)
{
    const std::int32_t selector = target_selector(context.skill);
    return {(every_side || context.any_unit) && selector != 0 ? 3 : selector, context.any_unit && selector == 2};
}

shared_units_t units_on_cells(const target_context_t& context, std::span<const cell_pos> cells, bool every_side)
{
    shared_units_t found;
    if (cells.empty())
        return found;
    scratch_list_t<cell_pos> sorted;
    if (!std::ranges::is_sorted(cells, yx_before)) {
        sorted->assign(cells.begin(), cells.end());
        std::ranges::sort(*sorted, yx_before);
        cells = *sorted;
    }
    const unit_search_rule_t search = unit_search_rule(context, every_side);
    // Units whose box misses the cells' bounding box cannot stand on them; they are passed over
    // before the tests that ask the unit, and only the units near it are looked at.
    const cell_bounds_t bounds = sorted_cell_bounds(cells);
    unit_cells(*context.user.system).visit_near(bounds.x0, bounds.y0, bounds.x1, bounds.y1, [&](unit::unit_t& unit) {
        if (!bounds.meets(unit.area) || (search.skip_user && &unit == &context.user))
            return;
        if (is_target_unit(context, unit, search.rule, cells))
            found.push_back(std::static_pointer_cast<unit::unit_t>(unit.shared_from_this()));
    });
    return found;
}

} // namespace orvane::battle::logic
