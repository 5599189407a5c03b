#include "battle/system/population/placement.h"

#include "battle/logic/commands/rules_port.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <iterator>

namespace orvane::battle {

namespace {

using stratum::cell_box;
using stratum::grid_no;

constexpr std::size_t exclusion_reserve = 100;
constexpr std::uint32_t direction_count = 8;
constexpr std::int32_t facing_left = 3;
constexpr std::int32_t facing_right = 5;

void sort_unique(std::vector<grid_no>& cells)
{
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

// The box's cells that lie on the floor, row by row.
void append_box_cells(const cell_box& box, std::vector<grid_no>& out)
{
    for (std::int64_t y = box.y0; y < box.y1; ++y)
        for (std::int64_t x = box.x0; x < box.x1; ++x)
            if (const grid_no cell = stratum::to_grid_no({std::int32_t(x), std::int32_t(y)}); cell != stratum::no_cell)
                out.push_back(cell);
}

bool in_box(const cell_box& box, grid_no cell)
{
    const stratum::cell_pos at = stratum::from_grid_no(cell);
    return at.x >= box.x0 && at.x < box.x1 && at.y >= box.y0 && at.y < box.y1;
}

cell_box grown(const cell_box& box, std::int32_t r)
{
    const auto clamp = [](std::int64_t v) {
        return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {clamp(std::int64_t(box.x0) - r), clamp(std::int64_t(box.y0) - r), clamp(std::int64_t(box.x1) + r),
            clamp(std::int64_t(box.y1) + r)};
}

std::vector<grid_no> base_cells(const stratum::floor_view_t& floor, const candidate_options_t& options)
{
    std::vector<grid_no> cells;
    cells.reserve(floor.cells.size());
    if (options.rooms_only) {
        for (const cell_box& room : floor.room_boxes)
            append_box_cells(room, cells);
    } else {
        for (std::size_t i = 0; i < floor.cells.size(); ++i) {
            const ROGUE::SCell& cell = floor.cells[i];
            const bool passage = cell.kind() != ROGUE::SCell::kind_rock && cell.room() <= 0;
            if (cell.walkable() && (!options.corridors_only || passage))
                cells.push_back(grid_no(i));
        }
    }
    sort_unique(cells);
    return cells;
}

std::vector<grid_no> excluded_cells(const stratum::floor_view_t& floor, const candidate_options_t& options,
                                    const candidate_units_t& units)
{
    std::vector<grid_no> cells;
    cells.reserve(exclusion_reserve);
    if (options.exclusion_box)
        append_box_cells(*options.exclusion_box, cells);
    if (options.exclude_player_room && floor.room_boxes.size() >= 2) {
        std::int32_t room = -1;
        if (units.player_area)
            room = stratum::room_at(floor, {units.player_area->x0, units.player_area->y0}).first;
        append_box_cells(stratum::room_box(floor, std::max(room, 0)), cells);
    }
    for (const std::vector<grid_no>& exits : floor.room_exits)
        for (const grid_no exit : exits) {
            const stratum::cell_pos at = stratum::from_grid_no(exit);
            append_box_cells({at.x - 1, at.y - 1, at.x + 2, at.y + 2}, cells);
        }
    sort_unique(cells);
    return cells;
}

// The first margin, from the radius down to 0, that leaves enough cells; empty when none does.
std::vector<grid_no> keep_margin(const std::vector<grid_no>& cells, const cell_box& player, std::int32_t radius)
{
    for (std::int32_t r = radius; r >= 0; --r) {
        const cell_box margin = grown(player, r);
        std::vector<grid_no> kept;
        kept.reserve(cells.size());
        std::copy_if(cells.begin(), cells.end(), std::back_inserter(kept),
                     [&](grid_no cell) { return !in_box(margin, cell); });
        if (kept.size() >= fewest_candidates)
            return kept;
    }
    return {};
}

const stratum::stratum_t* floor_of(const system_t& system)
{
    return system.stratum_holder ? system.stratum_holder->floor() : nullptr;
}

// The room counts of what is placed: units for a unit, floor objects for a floor object.
std::vector<std::int32_t> room_counts(system_t& system, const stratum::floor_view_t& floor, std::int32_t kind)
{
    std::vector<std::int32_t> counts(floor.room_boxes.size(), 0);
    const auto count = [&counts](std::int32_t room) {
        if (room < 0)
            return;
        if (std::size_t(room) >= counts.size())
            counts.resize(std::size_t(room) + 1, 0);
        ++counts[std::size_t(room)];
    };
    if (kind == 1) {
        for (const auto& [serial, object] : system.units)
            if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get()))
                count(stratum::room_at(floor, {unit->area.x0, unit->area.y0}).first);
    } else if (kind >= 3 && kind <= 11) {
        system.lowers.refresh();
        for (const lower_map_t::entry_t& entry : system.lowers.entries)
            count(stratum::room_of(floor, entry.cell));
    }
    return counts;
}

bool keeps_off_exits(const info::unitinf_t& row)
{
    return (row.place_flags & 0x02) || row.is_trap();
}

} // namespace

std::vector<grid_no> candidate_cells(const stratum::floor_view_t& floor, const candidate_options_t& options,
                                     const candidate_units_t& units, battle_generator_t locate)
{
    const std::vector<grid_no> base = base_cells(floor, options);
    const std::vector<grid_no> excluded = excluded_cells(floor, options, units);
    std::vector<grid_no> cells;
    cells.reserve(base.size());
    std::set_difference(base.begin(), base.end(), excluded.begin(), excluded.end(), std::back_inserter(cells));
    if (cells.size() < fewest_candidates)
        return {};
    if (options.radius > 0 && units.player_area) {
        cells = keep_margin(cells, *units.player_area, options.radius);
        if (cells.empty())
            return {};
    }
    std::vector<grid_no> occupied;
    for (const cell_box& area : units.unit_areas)
        append_box_cells(area, occupied);
    sort_unique(occupied);
    const auto free_begin = std::stable_partition(cells.begin(), cells.end(), [&](grid_no cell) {
        return std::binary_search(occupied.begin(), occupied.end(), cell);
    });
    locate.discard(1);
    const auto split = std::size_t(free_begin - cells.begin());
    shuffle_forward(locate, std::span(cells).first(split));
    shuffle_forward(locate, std::span(cells).subspan(split));
    return cells;
}

std::vector<grid_no> candidate_cells(system_t& system, const candidate_options_t& options)
{
    const stratum::stratum_t* floor = floor_of(system);
    if (!floor)
        return {};
    candidate_units_t units;
    if (const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system))
        units.player_area = player->area;
    std::vector<cell_box> areas;
    areas.reserve(system.units.size());
    for (const auto& [serial, object] : system.units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get()))
            areas.push_back(unit->area);
    units.unit_areas = areas;
    return candidate_cells(floor->view(), options, units, system.rng_locate);
}

bool choose_spot(system_t& system, const info::unitinf_t& row, stratum::cell_pos& position, std::int32_t& direction,
                 std::span<const grid_no> candidates, double room_spread_chance)
{
    if (std::uint32_t(direction) >= direction_count)
        direction = std::int32_t(uniform_below(system.rng_locate, direction_count));
    if (position.x != stratum::unset_coord && position.y != stratum::unset_coord)
        return true;
    const stratum::stratum_t* floor = floor_of(system);
    if (!floor)
        return false;
    const stratum::floor_view_t view = floor->view();
    logic::rules_port_t& rules = logic::rules_port();
    const logic::placement_request_t request = logic::placement_request(system, row, keeps_off_exits(row));
    const auto take_first_free = [&](const auto& acceptable) {
        for (auto cell = candidates.rbegin(); cell != candidates.rend(); ++cell) {
            const stratum::cell_pos at = stratum::from_grid_no(*cell);
            if (acceptable(*cell) && rules.is_free_spot(at, request)) {
                position = at;
                return true;
            }
        }
        return false;
    };
    if (view.room_boxes.size() >= 3 && random_chance(system.rng_reloc, room_spread_chance)) {
        const std::vector<std::int32_t> counts = room_counts(system, view, row.kind);
        const std::int32_t fewest = *std::min_element(counts.begin(), counts.end());
        const bool taken = take_first_free([&](grid_no cell) {
            const std::int32_t room = stratum::room_of(view, cell);
            return room >= 0 && std::size_t(room) < counts.size() && counts[std::size_t(room)] <= fewest;
        });
        if (taken)
            return true;
    }
    return take_first_free([](grid_no) { return true; });
}

bool choose_position(system_t& system, const info::unitinf_t& row, stratum::cell_pos& position,
                     std::int32_t& direction, std::int32_t radius, bool exclude_player_room,
                     double room_spread_chance)
{
    if (std::uint32_t(direction) >= direction_count) {
        if (row.spawn_flags & 0x01)
            direction = (system.rng_locate.next() & 1) == 0 ? facing_left : facing_right;
        else
            direction = std::int32_t(uniform_below(system.rng_locate, direction_count));
    }
    if (position.x != stratum::unset_coord && position.y != stratum::unset_coord)
        return true;
    candidate_options_t options;
    options.radius = radius;
    options.exclude_player_room = exclude_player_room;
    options.rooms_only = true;
    const std::vector<grid_no> candidates = candidate_cells(system, options);
    return choose_spot(system, row, position, direction, candidates, room_spread_chance);
}

std::vector<grid_no> free_cells_in_area(system_t& system, const std::optional<cell_box>& excluded)
{
    candidate_options_t options;
    options.rooms_only = true;
    options.exclusion_box = excluded;
    return candidate_cells(system, options);
}

bool pick_free_cell(system_t& system, const info::unitinf_t& row, stratum::cell_pos& cell, std::int32_t& direction,
                    std::span<const grid_no> cells)
{
    cell = stratum::unset_cell_pos;
    return choose_spot(system, row, cell, direction, cells, 0.0);
}

} // namespace orvane::battle
