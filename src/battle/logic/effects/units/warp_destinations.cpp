#include "battle/logic/effects/units/warp_destinations.h"

#include "battle/logic/steps/cell_searches.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/population/placement.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t warp_trap_kind = 4;
constexpr std::int32_t distance_step = 3;
constexpr std::int32_t widest_square = 3;
constexpr std::int32_t any_direction = 8;

stratum::cell_pos cell_of(const unit::lower_t& object)
{
    return {object.x, object.z};
}

stratum::cell_box grown_by(const stratum::cell_box& box, std::int32_t margin)
{
    return {box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
}

// The free cells of the smallest square around the candidates that holds any.
std::vector<stratum::cell_pos> free_cells_around(std::span<const stratum::cell_pos> candidates,
                                                 stratum::cell_pos own, const placement_request_t& request)
{
    bool met_own = false;
    for (std::int32_t radius = 1; radius <= widest_square; ++radius) {
        std::vector<stratum::grid_no> found;
        for (const stratum::cell_pos centre : candidates)
            for (std::int32_t dy = -radius; dy <= radius; ++dy)
                for (std::int32_t dx = -radius; dx <= radius; ++dx) {
                    const stratum::cell_pos cell{centre.x + dx, centre.y + dy};
                    met_own = met_own || cell == own;
                    const stratum::grid_no index = stratum::to_grid_no(cell);
                    if (index != stratum::no_cell && is_free_spot(cell, request))
                        found.push_back(index);
                }
        if (found.empty())
            continue;
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::vector<stratum::cell_pos> cells;
        cells.reserve(found.size());
        for (const stratum::grid_no index : found)
            cells.push_back(stratum::from_grid_no(index));
        return cells;
    }
    if (met_own)
        return {own};
    return {};
}

} // namespace

std::vector<stratum::cell_pos> warp_mode_cells(system_t& system, std::int32_t mode)
{
    std::vector<stratum::cell_pos> cells;
    if (mode == warp_mode::anchor) {
        if (const std::shared_ptr<unit::ltrap_t> anchor = find_anchor_object(system))
            cells.push_back(cell_of(*anchor));
    } else if (mode == warp_mode::traps) {
        for (const lower_map_t::entry_t& entry : system.lowers.entries) {
            const auto* trap = dynamic_cast<const unit::ltrap_t*>(entry.lower.get());
            if (trap && trap->race && trap->race->kind == warp_trap_kind)
                cells.push_back(cell_of(*trap));
        }
    }
    return cells;
}

void prefer_distant_cells(std::vector<stratum::cell_pos>& candidates, const stratum::cell_box& area)
{
    if (candidates.size() < 2)
        return;
    for (const std::int32_t steps : {2, 1}) {
        const auto distant_end = std::stable_partition(candidates.begin(), candidates.end(), [&](stratum::cell_pos cell) {
            return area_cell_distance(area, cell) > distance_step * steps;
        });
        if (distant_end != candidates.begin()) {
            candidates.erase(distant_end, candidates.end());
            return;
        }
    }
}

void lift_off_floor(const std::shared_ptr<unit::unit_t>& unit, lifted_units_t& lifted)
{
    lifted.try_emplace(unit, unit_corner(*unit));
    unit->area = {-1, -1, unit->size - 1, unit->size - 1};
}

void put_back_on_floor(lifted_units_t& lifted)
{
    for (const auto& [unit, cell] : lifted)
        unit->area = {cell.x, cell.y, cell.x + unit->size, cell.y + unit->size};
    lifted.clear();
}

stratum::cell_pos unit_corner(const unit::unit_t& unit)
{
    return {unit.area.x0, unit.area.y0};
}

placement_request_t unit_request(unit::unit_t& unit)
{
    placement_request_t request;
    request.system = unit.system;
    request.id = unit.base_race ? unit.base_race->id : 0;
    request.kind = unit.race ? unit.race->kind : 0;
    request.size = unit.size;
    return request;
}

void keep_fitting_cells(system_t& system, unit::unit_t& target, std::vector<stratum::cell_pos>& candidates)
{
    if (candidates.empty())
        return;
    const stratum::cell_pos own = unit_corner(target);
    const placement_request_t request = unit_request(target);
    lifted_units_t lifted;
    if (target.side_flags & unit::side_party_bits)
        system.visit_tracked_units([&](unit::unit_t& member) { lift_off_floor(shared_unit(member), lifted); });
    if (const std::shared_ptr<unit::unit_t> held = target.hug.held_unit())
        lift_off_floor(held, lifted);
    const auto fitting_end = std::stable_partition(candidates.begin(), candidates.end(), [&](stratum::cell_pos cell) {
        return cell == own || is_free_spot(cell, request);
    });
    if (fitting_end != candidates.begin())
        candidates.erase(fitting_end, candidates.end());
    else
        candidates = free_cells_around(candidates, own, request);
    put_back_on_floor(lifted);
}

stratum::cell_pos choose_warp_destination(system_t& system, unit::unit_t& target,
                                          std::span<const stratum::cell_pos> candidates)
{
    if (candidates.size() == 1)
        return candidates.front();
    if (!candidates.empty()) {
        Xorshift::xorshift_t<32>& stream = data::change_dungeon_record().stream(data::stream_t::warp);
        return candidates[stream.next() % candidates.size()];
    }
    if (target.race)
        for (const stratum::cell_box& excluded : {grown_by(target.area, distance_step), stratum::cell_box(target.area)}) {
            const std::vector<stratum::grid_no> cells = free_cells_in_area(system, excluded);
            stratum::cell_pos cell;
            std::int32_t direction = any_direction;
            if (pick_free_cell(system, *target.race, cell, direction, cells))
                return cell;
        }
    return unit_corner(target);
}

} // namespace orvane::battle::logic
