#include "battle/logic/ranges/range_targets.h"

#include "battle/logic/ranges/range_store.h"
#include "battle/logic/ranges/range_work.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"
#include "foundation/log/log.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle::logic {

namespace {

using stratum::cell_box;
using stratum::cell_pos;

constexpr std::int32_t front_rule_kind = 26;
constexpr std::int32_t walk_positions = 20;

std::int32_t user_width(const unit::unit_t& unit)
{
    return unit.area.x1 - unit.area.x0;
}

bool on_floor(cell_pos cell)
{
    return std::uint32_t(cell.x) < stratum::grid_width && std::uint32_t(cell.y) < stratum::grid_height;
}

// Every open cell of the floor in (y, x) order, without those of the box.
cell_list_t open_cells(const system_t& system, const cell_box& left_out)
{
    const floor_cells_t floor(system);
    cell_list_t cells;
    for (std::int32_t y = 0; y < std::int32_t(stratum::grid_height); ++y)
        for (std::int32_t x = 0; x < std::int32_t(stratum::grid_width); ++x)
            if (floor.open({x, y}) && !box_holds(left_out, {x, y}))
                cells.push_back({x, y});
    return cells;
}

cell_list_t recorded_cells()
{
    cell_list_t cells;
    for (std::int32_t index : data::dungeon_record().reach_cells)
        cells.push_back(std::uint32_t(index) < stratum::grid_cell_count ? stratum::from_grid_no(index)
                                                                          : stratum::unset_cell_pos);
    std::ranges::stable_sort(cells, yx_before);
    return cells;
}

cell_list_t origins(const shared_units_t& units)
{
    cell_list_t cells;
    for (const auto& unit : units)
        cells.push_back({unit->area.x0, unit->area.y0});
    return cells;
}

// The reach of an id that is a rule; false for an id of the table.
bool special_reach(range_work_t& work, std::int32_t id)
{
    unit::unit_t& user = work.use.user;
    system_t& system = *user.system;
    cell_list_t& reach = work.result.reach;
    switch (id) {
    case range_id::whole_floor:
        reach = open_cells(system, {0, 0, 0, 0});
        break;
    case range_id::floor_but_user:
        reach = open_cells(system, user.area);
        break;
    case range_id::tracked_units:
        collect_tracked_unit_cells(system, reach);
        sort_offsets(reach);
        break;
    case range_id::player_and_tracked:
        if (const auto player = get_player_unit(system))
            reach.push_back({player->area.x0, player->area.y0});
        collect_tracked_unit_cells(system, reach);
        sort_offsets(reach);
        break;
    case range_id::recorded_cells:
        reach = recorded_cells();
        break;
    case range_id::living_tracked:
        reach = origins(collect_tracked_units(system, true));
        sort_offsets(reach);
        break;
    default:
        return false;
    }
    work.result.direction_free = true;
    return true;
}

// The first cell of the list farthest from the user.
cell_pos farthest_cell(const range_work_t& work, const cell_list_t& cells)
{
    cell_pos best = cells.front();
    float best_distance = work.distance_to_user(best);
    for (cell_pos at : cells)
        if (const float d = work.distance_to_user(at); d > best_distance) {
            best = at;
            best_distance = d;
        }
    return best;
}

// The first unit whose footprint's centre is nearest to the user's.
const std::shared_ptr<unit::unit_t>& nearest_unit(const range_work_t& work, const shared_units_t& units)
{
    const auto distance = [&](const unit::unit_t& unit) {
        const stratum::grid_point c = stratum::cell_center(unit.area);
        const float dx = c.x - work.centre.x;
        const float dy = c.y - work.centre.y;
        return dx * dx + dy * dy;
    };
    std::size_t best = 0;
    float best_distance = distance(*units.front());
    for (std::size_t i = 1; i < units.size(); ++i)
        if (const float d = distance(*units[i]); d < best_distance) {
            best = i;
            best_distance = d;
        }
    return units[best];
}

// The first cell of the box (rows north to south) nearest to the user.
cell_pos nearest_box_cell(const range_work_t& work, const cell_box& box)
{
    cell_pos best{box.x0, box.y0};
    float best_distance = work.distance_to_user(best);
    for (std::int32_t y = box.y0; y < box.y1; ++y)
        for (std::int32_t x = box.x0; x < box.x1; ++x)
            if (const float d = work.distance_to_user({x, y}); d < best_distance) {
                best = {x, y};
                best_distance = d;
            }
    return best;
}

void aim_projectile(range_work_t& work, const rangeinf_t& row, std::int32_t area_id)
{
    range_targets_t& result = work.result;
    result.projectile = true;
    if (result.reach.empty())
        return;
    if (work.use.keep_empty_area)
        work.target_fixed = true;
    const bool any_side = row.has(range_blocked_by_any_unit);
    shared_units_t any_side_units;
    if (any_side)
        any_side_units = work.units_on(result.reach, true);
    const shared_units_t& units = any_side ? any_side_units : work.units_on_reach();
    if (units.empty()) {
        work.target_box = cell_box::single(farthest_cell(work, result.reach));
    } else {
        unit::unit_t& target = *nearest_unit(work, units);
        work.target_box = target.area;
        if (any_side && !work.use.any_unit) {
            cell_list_t sorted = result.reach;
            std::ranges::sort(sorted, yx_before);
            if (!can_target_unit(work.use.user, target, target_selector(work.use.skill), work.use.corridor_lines,
                                 sorted)) {
                work.target_fixed = true;
                return;
            }
        }
    }
    const bool fixes = area_id == range_id::around_target;
    const unit::unit_t& user = work.use.user;
    if (user_width(user) == 1) {
        const cell_pos step = stratum::direction_vector(work.use.direction);
        cell_pos at{user.area.x0, user.area.y0};
        for (std::int32_t i = 0; i < walk_positions; ++i, at = shifted_cell(at, step))
            if (box_holds(work.target_box, at)) {
                work.target_box = cell_box::single(at);
                work.target_fixed = work.target_fixed || fixes;
                return;
            }
    }
    work.target_box = cell_box::single(nearest_box_cell(work, work.target_box));
    work.target_fixed = work.target_fixed || fixes;
}

void aim_at_wall(range_work_t& work)
{
    cell_list_t& reach = work.result.reach;
    work.result.run_to_wall = true;
    sort_by_distance(reach, work.use.user.area);
    const floor_cells_t floor(*work.use.user.system);
    const auto wall = std::ranges::find_if(reach, [&](cell_pos at) { return !floor.open(at); });
    reach.erase(wall, reach.end());
    if (reach.empty())
        return;
    const cell_pos last = reach.back();
    work.target_box = cell_box::single(last);
    reach = {last};
    work.target_fixed = true;
}

// Phase A: the reach cells, and for some rows the target box.
void build_reach(range_work_t& work, std::int32_t area_id)
{
    const std::int32_t id = work.request.range_id;
    if (special_reach(work, id))
        return;
    unit::unit_t& user = work.use.user;
    const std::int32_t width = user_width(user);
    rangeinf_t* row = rangeinf_t::find(work.request, width);
    if (!row) {
        report_range_fault(range_fault::no_reach_row, id, width);
        return;
    }
    work.result.direction_free = row->shape && !row->shape->directions;
    const cell_selection selection = work.request.whole_shape ? whole_shape : selection_for(user, &work.use.skill);
    work.result.reach = filter_reach_cells(rangeinf_t::sorted_offsets(row, selection, work.use.direction), row,
                                           *user.system, user, user.area, is_held(user), true);
    if (row->has(range_projectile)) {
        aim_projectile(work, *row, area_id);
    } else if (row->has(range_run_to_wall)) {
        if (!work.result.reach.empty())
            aim_at_wall(work);
    } else if (row->has(range_farthest_cell)) {
        if (!work.result.reach.empty()) {
            work.target_box = cell_box::single(farthest_cell(work, work.result.reach));
            work.target_fixed = true;
        }
    }
}

} // namespace

cell_list_t cells_of_box(const cell_box& box)
{
    cell_list_t cells;
    if (box.x1 > box.x0 && box.y1 > box.y0)
        cells.reserve(std::size_t(std::int64_t(box.x1) - box.x0) * std::size_t(std::int64_t(box.y1) - box.y0));
    for (std::int64_t y = box.y0; y < box.y1; ++y)
        for (std::int64_t x = box.x0; x < box.x1; ++x)
            cells.push_back({std::int32_t(x), std::int32_t(y)});
    return cells;
}

range_hit_t make_search_node(const cell_box& box, cell_list_t cells, shared_units_t units)
{
    return {box, std::move(cells), std::move(units)};
}

range_hit_t make_search_area(const cell_box& box)
{
    return {box, cells_of_box(box), {}};
}

range_hit_t make_search_cell(cell_pos cell, cell_list_t cells, shared_units_t units)
{
    return {cell_box::single(cell), std::move(cells), std::move(units)};
}

std::size_t keep_cells_in_direction(cell_list_t& cells, stratum::grid_point centre, std::int32_t facing)
{
    const auto in_front = [&](cell_pos at) {
        return facing_sector({float(at.x) - centre.x, float(at.y) - centre.y}) == facing;
    };
    std::size_t front = 0;
    std::size_t back = cells.size();
    for (;;) {
        while (front < back && in_front(cells[front]))
            ++front;
        while (back > front && !in_front(cells[back - 1]))
            --back;
        if (front >= back)
            return front;
        std::swap(cells[front], cells[back - 1]);
        ++front;
        --back;
    }
}

float range_work_t::distance_to_user(cell_pos cell) const
{
    const float dx = float(cell.x) - centre.x;
    const float dy = float(cell.y) - centre.y;
    return dx * dx + dy * dy;
}

cell_box range_work_t::choose_target_cell() const
{
    const cell_list_t& reach = result.reach;
    if (target_fixed || reach.empty())
        return target_box;
    if (reach.size() == 1)
        return cell_box::single(reach.front());
    const bool farthest = result.projectile || result.run_to_wall;
    float best = farthest ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    cell_list_t tied;
    for (cell_pos at : reach) {
        const float d = distance_to_user(at);
        if (farthest ? d > best : d < best) {
            best = d;
            tied.clear();
        }
        if (d == best)
            tied.push_back(at);
    }
    if (tied.empty())
        return target_box;
    const std::size_t pick = tied.size() > 1 ? random_u32() % tied.size() : 0;
    return cell_box::single(tied[pick]);
}

void report_range_fault(range_fault fault, std::int32_t id, std::int32_t width)
{
    if (!range_store().reported_faults.emplace(std::int32_t(fault), id, width).second)
        return;
    switch (fault) {
    case range_fault::no_reach_row:
        log_printf("battle\\btRange(%d/%d): error: no row reaches for a user this wide; the skill reaches nothing", id,
                   width);
        break;
    case range_fault::unknown_area:
        log_printf("battle\\btRange(%d): error: no such area; the skill covers no cells around its target", id);
        break;
    case range_fault::user_off_floor:
        log_printf("battle\\btRange: error: unit %d stands off the floor; its skill reaches nothing", id);
        break;
    }
}

range_targets_t compute_range_targets(const range_use_t& use)
{
    unit::unit_t& user = use.user;
    const cell_pos origin{user.area.x0, user.area.y0};
    if (!user.system || !on_floor(origin)) {
        report_range_fault(range_fault::user_off_floor, std::int32_t(user.unit_id), 0);
        return {};
    }
    const unit::passive_view_t passives = user.passive_view();
    range_work_t work{use,
                      passives,
                      {user, use.skill, use.any_unit, use.corridor_lines},
                      make_range_request(use.request, use.skill, user, passives),
                      stratum::cell_center(user.area),
                      {},
                      user.area,
                      false,
                      use.any_unit && use.keep_empty_area && passives.has(front_rule_kind),
                      {}};
    build_reach(work, use.random.range_id);
    add_area_hits(work);
    if (work.result.hits.empty() && use.keep_empty_area)
        work.result.hits.push_back(make_search_area(work.target_box));
    return std::move(work.result);
}

} // namespace orvane::battle::logic
