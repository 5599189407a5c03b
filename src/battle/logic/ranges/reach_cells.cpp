#include "battle/logic/ranges/reach_cells.h"

#include "battle/logic/steps/floor_cells.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "foundation/types/scratch_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace orvane::battle::logic {

using stratum::cell_box;
using stratum::cell_pos;

namespace {

bool contains(std::span<const cell_pos> cells, cell_pos at)
{
    return std::ranges::find(cells, at) != cells.end();
}

// A cell passes when one of its neighbours is open and either lies in the footprint or leads on
// to an open cell (for a projectile, through a cell already passed).
bool has_open_approach(const floor_cells_t& floor, std::span<const cell_pos> passed, cell_pos at, const cell_box& footprint,
                       bool projectile)
{
    for (stratum::direction d = 0; d < 8; ++d) {
        const cell_pos step = stratum::direction_vector(d);
        const cell_pos next = shifted_cell(at, step);
        const bool in_footprint = box_holds(footprint, next);
        // A projectile's neighbour that is neither in the footprint nor passed leads nowhere:
        // the floor is not read for it.
        if (projectile && !in_footprint && !contains(passed, next))
            continue;
        if (!floor.open(next))
            continue;
        if (in_footprint || floor.open(shifted_cell(next, step)))
            return true;
    }
    return false;
}

void cut_at_walls(cell_list_t& cells, const floor_cells_t& floor, const cell_box& footprint, bool projectile,
                  bool held)
{
    sort_by_distance(cells, footprint);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (has_open_approach(floor, std::span(cells).first(i), cells[i], footprint, projectile))
            continue;
        const bool keep_first = projectile && i == 0 && held && box_holds(footprint, cells[i]);
        cells.resize(keep_first ? 1 : i);
        return;
    }
}

// The cells linked to the footprint through one another, in (y, x) order; `first` joins before
// the scans.
cell_list_t connected_cells(cell_list_t remaining, const cell_box& footprint, std::optional<std::size_t> first)
{
    scratch_list_t<cell_pos> linked;
    for (std::int32_t y = footprint.y0; y < footprint.y1; ++y)
        for (std::int32_t x = footprint.x0; x < footprint.x1; ++x)
            linked->push_back({x, y});
    cell_list_t result;
    result.reserve(remaining.size());
    if (first) {
        linked->push_back(remaining[*first]);
        result.push_back(remaining[*first]);
        remaining.erase(remaining.begin() + std::ptrdiff_t(*first));
    }
    // Some linked cell is one of the eight steps away (in the wrapping arithmetic of the steps).
    const auto touches = [&](cell_pos at) {
        return std::ranges::any_of(*linked, [at](cell_pos other) {
            const std::int32_t dx = std::int32_t(std::uint32_t(other.x) - std::uint32_t(at.x));
            const std::int32_t dy = std::int32_t(std::uint32_t(other.y) - std::uint32_t(at.y));
            return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx != 0 || dy != 0);
        });
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (auto at = remaining.begin(); at != remaining.end();) {
            if (!touches(*at)) {
                ++at;
                continue;
            }
            linked->push_back(*at);
            result.push_back(*at);
            at = remaining.erase(at);
            moved = true;
        }
    }
    return result;
}

// The room of the footprint's last row: its first cell that lies in a room, else none.
std::int32_t footprint_room(const floor_cells_t& floor, const cell_box& footprint)
{
    std::int32_t room = -1;
    for (std::int32_t y = footprint.y0; y < footprint.y1; ++y) {
        room = -1;
        for (std::int32_t x = footprint.x0; x < footprint.x1 && room < 0; ++x)
            room = floor.at({x, y}).room_index();
    }
    return room;
}

} // namespace

bool yx_before(cell_pos a, cell_pos b)
{
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

cell_pos shifted_cell(cell_pos at, cell_pos by)
{
    return {std::int32_t(std::uint32_t(at.x) + std::uint32_t(by.x)),
            std::int32_t(std::uint32_t(at.y) + std::uint32_t(by.y))};
}

bool box_holds(const cell_box& box, cell_pos at)
{
    return at.x >= box.x0 && at.x < box.x1 && at.y >= box.y0 && at.y < box.y1;
}

void sort_by_distance(cell_list_t& cells, const cell_box& footprint)
{
    const stratum::grid_point centre = stratum::cell_center(footprint);
    const auto distance = [&](cell_pos at) {
        const float dx = float(at.x) - centre.x;
        const float dy = float(at.y) - centre.y;
        const float squared = dx * dx + dy * dy;
        return std::isnan(squared) ? std::numeric_limits<float>::infinity() : squared;
    };
    std::ranges::sort(cells, [&](cell_pos a, cell_pos b) {
        const float da = distance(a);
        const float db = distance(b);
        return da != db ? da < db : std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
}

floor_cells_t::floor_cells_t(const system_t& system)
{
    if (const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr)
        view_ = floor->view();
}

std::int32_t unit_room(const unit::unit_t& unit)
{
    return unit.system ? stratum::room_at(floor_cells_t(*unit.system).view(), {unit.area.x0, unit.area.y0}).first : -1;
}

void add_holder_cell(cell_list_t& cells, const unit::unit_t& user)
{
    const std::shared_ptr<unit::unit_t> holder = user.hug.holder_unit();
    if (!holder || !holder->hug.held_unit())
        return;
    std::ranges::sort(cells, {}, [](cell_pos at) { return std::pair(at.y, at.x); });
    const cell_pos origin{holder->area.x0, holder->area.y0};
    const auto place = std::ranges::lower_bound(cells, std::pair(origin.y, origin.x), {},
                                                [](cell_pos at) { return std::pair(at.y, at.x); });
    if (place == cells.end() || *place != origin)
        cells.insert(place, origin);
}

cell_list_t filter_reach_cells(const offset_list_t& offsets, const rangeinf_t* row, const system_t& system,
                               const unit::unit_t& user, const cell_box& footprint, bool held, bool add_holder)
{
    const cell_pos origin{footprint.x0, footprint.y0};
    cell_list_t cells;
    cells.reserve(offsets.size() + 1);
    cells.resize(offsets.size());
    std::ranges::transform(offsets, cells.begin(), [origin](cell_pos offset) { return shifted_cell(origin, offset); });
    if (held && add_holder)
        add_holder_cell(cells, user);
    if (!row || !(row->flags & (range_open_cells_only | range_blocked_by_walls)))
        return cells;

    const floor_cells_t floor(system);
    cell_list_t walls_beside;
    if (row->has(range_adjacent_walls))
        for (cell_pos at : cells)
            if (stratum::corner_step_distance(cell_box::single(at), footprint) <= 1 && floor.at(at).is_rock())
                walls_beside.push_back(at);
    const bool projectile = row->has(range_projectile);
    // The room rule is taken with the open-cell rule, one read of each cell for both, when no
    // wall is cut or added between them.
    const std::int32_t room = row->has(range_same_room) ? footprint_room(floor, footprint) : -1;
    const bool room_with_open_cells = room >= 0 && !row->has(range_blocked_by_walls) && walls_beside.empty();
    if (row->has(range_blocked_by_walls))
        cut_at_walls(cells, floor, footprint, projectile, held);
    else if (room_with_open_cells)
        std::erase_if(cells, [&](cell_pos at) {
            const ROGUE::SCell& cell = floor.at(at);
            return cell.walkable() == 0 || cell.room_index() != room;
        });
    else
        std::erase_if(cells, [&](cell_pos at) { return !floor.open(at); });
    if (!walls_beside.empty()) {
        if (cells.empty()) {
            cells = std::move(walls_beside);
        } else {
            cells.insert(cells.end(), walls_beside.begin(), walls_beside.end());
            sort_offsets(cells);
            sort_by_distance(cells, footprint);
        }
    }
    if (row->has(range_same_room) && !room_with_open_cells) {
        if (room >= 0) {
            std::erase_if(cells, [&](cell_pos at) { return floor.at(at).room_index() != room; });
        } else {
            cells = connected_cells(std::move(cells), footprint, std::nullopt);
            sort_offsets(cells);
        }
    }
    if (projectile) {
        const bool first_in_footprint = held && !cells.empty() && box_holds(footprint, cells.front());
        cells = connected_cells(std::move(cells), footprint, first_in_footprint ? std::optional<std::size_t>(0) : std::nullopt);
        std::ranges::stable_sort(cells, {}, [](cell_pos at) { return std::pair(at.y, at.x); });
    }
    return cells;
}

} // namespace orvane::battle::logic
