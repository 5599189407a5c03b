#include "battle/logic/ranges/unit_searches.h"

#include "battle/logic/ranges/range_request.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t foes_and_inert = 2;
constexpr std::int32_t foes_not_inert = 5;

// The reach cells in (y, x) order, as the footprint test looks them up.
cell_list_t sorted_reach(cell_list_t cells)
{
    sort_offsets(cells);
    return cells;
}

bool passes_margin(const unit::unit_t& user, const unit::unit_t& candidate, std::optional<std::int32_t> margin,
                   bool partner)
{
    return !margin || near_unit(user, candidate, *margin, partner);
}

// The units of the map in id order, each shared; stops at the first the test accepts.
template <class Test>
std::shared_ptr<unit::unit_t> first_unit(system_t& system, Test&& accepts)
{
    for (const auto& [id, object] : system.units)
        if (auto* unit = dynamic_cast<unit::unit_t*>(object.get()); unit && accepts(*unit))
            return std::shared_ptr<unit::unit_t>(object, unit);
    return nullptr;
}

bool holds_position(const unit::unit_t& unit, stratum::cell_pos position, bool partner_box)
{
    const stratum::cell_box box = partner_box && unit.hug.owned ? unit.hug.owned->pair() : stratum::cell_box(unit.area);
    return box_holds(box, position);
}

} // namespace

bool row_reaches_unit(unit::unit_t& user, unit::unit_t& candidate, std::int32_t rule, bool corridor_lines,
                      cell_selection selection, rangeinf_t* row)
{
    if (!can_target_side(user, candidate, rule))
        return false;
    const cell_list_t cells = sorted_reach(filter_reach_cells(rangeinf_t::sorted_offsets(row, selection, user.dir), row,
                                                        *user.system, user, user.area, is_held(user), true));
    return footprint_hit(candidate.area, user, corridor_lines, cells);
}

bool basic_skill_reaches_toward(unit::unit_t& user, unit::unit_t& candidate, const info::skillinf_t& skill,
                                std::int32_t direction)
{
    return can_target_side(user, candidate, target_selector(skill))
        && footprint_hit(candidate.area, user, corridor_lines_flag(skill),
                         sorted_reach(basic_skill_cells_toward(user, direction)));
}

bool basic_skill_reaches_foe(unit::unit_t& user, unit::unit_t& candidate)
{
    return can_target_side(user, candidate, foes_and_inert)
        && footprint_hit(candidate.area, user, true, sorted_reach(basic_skill_cells(user)));
}

bool basic_skill_reaches(unit::unit_t& user, unit::unit_t& candidate, const info::skillinf_t& skill)
{
    return can_target_side(user, candidate, target_selector(skill))
        && footprint_hit(candidate.area, user, corridor_lines_flag(skill), sorted_reach(basic_skill_cells(user)));
}

std::shared_ptr<unit::unit_t> find_target_unit(unit::unit_t& user, std::int32_t rule, bool corridor_lines,
                                               std::span<const stratum::cell_pos> cells,
                                               std::optional<std::int32_t> margin, bool partner)
{
    const cell_list_t lookup = sorted_reach({cells.begin(), cells.end()});
    return first_unit(*user.system, [&](unit::unit_t& unit) {
        return can_target_side(user, unit, rule) && footprint_hit(unit.area, user, corridor_lines, lookup)
            && passes_margin(user, unit, margin, partner);
    });
}

std::shared_ptr<unit::unit_t> find_basic_target(unit::unit_t& user, std::int32_t rule, bool corridor_lines,
                                                std::optional<std::int32_t> margin, bool partner)
{
    return find_target_unit(user, rule, corridor_lines, basic_skill_cells(user), margin, partner);
}

std::shared_ptr<unit::unit_t> find_skill_target(unit::unit_t& user, const info::skillinf_t& skill,
                                                std::optional<std::int32_t> margin, bool partner)
{
    return find_target_unit(user, target_selector(skill), corridor_lines_flag(skill), basic_skill_cells(user), margin,
                            partner);
}

std::shared_ptr<unit::unit_t> find_foe_in_basic_reach(unit::unit_t& user)
{
    return find_target_unit(user, foes_not_inert, true, basic_skill_cells(user), std::nullopt, false);
}

std::shared_ptr<unit::unit_t> find_target_toward(unit::unit_t& user, std::int32_t rule, std::int32_t direction,
                                                 std::optional<std::int32_t> margin)
{
    return find_target_unit(user, rule, true, basic_skill_cells_toward(user, direction), margin, is_held(user));
}

std::shared_ptr<unit::unit_t> find_unit_at(unit::unit_t& user, stratum::cell_pos position,
                                           std::span<const stratum::cell_pos> cells,
                                           std::optional<std::int32_t> margin, bool partner_box)
{
    const cell_list_t lookup = sorted_reach({cells.begin(), cells.end()});
    return first_unit(*user.system, [&](unit::unit_t& unit) {
        return holds_position(unit, position, partner_box) && can_target_side(user, unit, foes_and_inert)
            && footprint_hit(unit.area, user, true, lookup) && (!margin || near_area(user, unit.area, *margin));
    });
}

std::shared_ptr<unit::unit_t> find_unit_at_with_row(unit::unit_t& user, stratum::cell_pos position, bool corridor_lines,
                                                    rangeinf_t* row, std::optional<std::int32_t> margin,
                                                    bool partner_box)
{
    return first_unit(*user.system, [&](unit::unit_t& unit) {
        return holds_position(unit, position, partner_box)
            && row_reaches_unit(user, unit, foes_and_inert, corridor_lines, whole_shape, row)
            && (!margin || near_area(user, unit.area, *margin));
    });
}

std::shared_ptr<unit::unit_t> first_unit_passing(system_t& system, const unit_test_t& test)
{
    return first_unit(system, test);
}

std::shared_ptr<unit::unit_t> first_unit_in_reach(system_t& system, const stratum::cell_box& box, std::int32_t margin,
                                                  const unit_test_t& test)
{
    return first_unit(system, [&](unit::unit_t& unit) { return test(unit) && box_meets_grown(box, unit.area, margin); });
}

} // namespace orvane::battle::logic
