#include "battle/logic/ranges/tracked_visits.h"

#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <limits>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t flash_singly_row = 25;

stratum::cell_pos cell_of(const unit::unit_t& unit)
{
    return {unit.area.x0, unit.area.y0};
}

std::int64_t squared_cell_distance(const unit::unit_t& a, const unit::unit_t& b)
{
    const std::int64_t dx = std::int64_t(a.area.x0) - b.area.x0;
    const std::int64_t dy = std::int64_t(a.area.y0) - b.area.y0;
    return dx * dx + dy * dy;
}

// The skill that called a companion onto the floor; other units were called by none.
std::int32_t calling_skill_of(const unit::unit_t& unit)
{
    const auto* valet = dynamic_cast<const unit::valet_unit_t*>(&unit);
    return valet ? valet->member_arg : 0;
}

} // namespace

void collect_tracked_unit_cells(system_t& system, std::vector<stratum::cell_pos>& cells)
{
    system.visit_tracked_units([&](unit::unit_t& unit) { cells.push_back(cell_of(unit)); });
}

void collect_tracked_unit_centres(system_t& system, std::vector<stratum::grid_point>& centres)
{
    system.visit_tracked_units(
        [&](unit::unit_t& unit) { centres.push_back(stratum::cell_center(stratum::cell_box::single(cell_of(unit)))); });
}

void collect_tracked_units_shared(system_t& system, std::vector<std::shared_ptr<unit::unit_t>>& units)
{
    system.visit_tracked_units([&](unit::unit_t& unit) { units.push_back(shared_unit(unit)); });
}

void collect_units_on_same_cell(system_t& system, const unit::unit_t& unit,
                                std::vector<std::shared_ptr<unit::unit_t>>& units)
{
    system.visit_tracked_units([&](unit::unit_t& other) {
        if (&other == &unit)
            return true;
        if (cell_of(other) == cell_of(unit))
            units.push_back(shared_unit(other));
        return false;
    });
}

std::pair<std::int32_t, std::int32_t> nearest_other_unit_distances(system_t& system, const unit::unit_t& a,
                                                                   const unit::unit_t& b)
{
    constexpr std::int64_t none = std::numeric_limits<std::int32_t>::max();
    std::int64_t nearest_a = none, nearest_b = none;
    system.visit_tracked_units([&](unit::unit_t& other) {
        if (&other != &a)
            nearest_a = std::min(nearest_a, squared_cell_distance(a, other));
        if (&other != &b)
            nearest_b = std::min(nearest_b, squared_cell_distance(b, other));
    });
    return {std::int32_t(nearest_a), std::int32_t(nearest_b)};
}

bool tracked_unit_in_one_step(system_t& system, unit::unit_t& unit)
{
    return system.visit_tracked_units(
        [&](unit::unit_t& other) { return &other != &unit && reaches_in_one_step(unit, other); });
}

void flash_tracked_units(system_t& system, order_list_t& orders)
{
    system.visit_tracked_units([&](unit::unit_t& unit) {
        auto order = std::make_shared<act::flash_unit_t>();
        order->side_chain = false;
        order->serial = unit.unit_id;
        orders.push_back(std::move(order));
    });
}

void flash_tracked_units_so(system_t& system, act::action_t& action)
{
    system.visit_tracked_units([&](unit::unit_t& unit) {
        const cell_area_t area = act::area_of(unit.area);
        append_suborder(action, std::make_unique<act::flash_unit_so>(
                                    act::singly_fields_t{flash_singly_row, unit.unit_id, area, unit.unit_id, area},
                                    0.0, false));
    });
}

bool any_standing_tracked_unit(system_t& system)
{
    return system.visit_tracked_units([](unit::unit_t& unit) { return unit.is_able(); });
}

void collect_standing_tracked_units(system_t& system, std::vector<std::shared_ptr<unit::unit_t>>& units)
{
    system.visit_tracked_units([&](unit::unit_t& unit) {
        if (unit.is_able())
            units.push_back(shared_unit(unit));
    });
}

bool find_standing_tracked_unit_with(system_t& system, std::int32_t skill_id, bool& some_standing, bool& with_skill)
{
    return system.visit_tracked_units([&](unit::unit_t& unit) {
        if (!unit.is_able())
            return false;
        some_standing = true;
        if (calling_skill_of(unit) != skill_id)
            return false;
        with_skill = true;
        return true;
    });
}

bool any_tracked_unit_with_passive(system_t& system)
{
    return system.visit_tracked_units([](unit::unit_t& unit) { return unit.has_passive_id(0x24000028); });
}

bool any_tracked_unit_with_passives(system_t& system)
{
    return system.visit_tracked_units(
        [](unit::unit_t& unit) { return unit.has_passive_id(0x24000012) || unit.has_passive_id(0x24000021); });
}

void collect_living_tracked_unit_ids(system_t& system, std::vector<std::int32_t>& ids)
{
    system.visit_tracked_units([&](unit::unit_t& unit) {
        if (unit.is_alive() && unit.race)
            ids.push_back(unit.race->id);
    });
}

} // namespace orvane::battle::logic
