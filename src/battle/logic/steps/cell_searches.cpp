#include "battle/logic/steps/cell_searches.h"

#include "battle/logic/steps/free_spots.h"
#include "battle/stratum/spiral_offsets.h"
#include "battle/unit/object.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace orvane::battle::logic {

namespace {

// Offsets 0-199: the start cell, rings 1-6 and the first 31 cells of ring 7.
constexpr std::int32_t search_limit = 200;
constexpr std::int32_t first_ring_end = 9;

bool usable(stratum::cell_pos cell, const placement_request_t& request)
{
    return cell != stratum::unset_cell_pos && is_free_spot(cell, request);
}

std::int64_t squared_distance(stratum::cell_pos a, stratum::cell_pos b)
{
    const std::int64_t dx = std::int64_t(a.x) - b.x;
    const std::int64_t dy = std::int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}

std::int64_t king_distance(stratum::cell_pos a, stratum::cell_pos b)
{
    return std::max(std::abs(std::int64_t(a.x) - b.x), std::abs(std::int64_t(a.y) - b.y));
}

cell_search_t search_in_order(stratum::cell_pos start, std::int32_t direction, const placement_request_t& request,
                              std::int32_t first)
{
    for (std::int32_t n = first; n < search_limit; ++n)
        if (const stratum::cell_pos cell = stratum::spiral_cell(start, n, direction); usable(cell, request))
            return {cell, true};
    return {start, false};
}

// The first ring (from `first`) by nearness to the preferred cell, then the rest in order.
template <typename Distance>
cell_search_t search_near(stratum::cell_pos start, std::int32_t direction, const placement_request_t& request,
                          std::int32_t first, stratum::cell_pos preferred, Distance distance)
{
    std::optional<stratum::cell_pos> best;
    std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t n = std::max(first, 0); n < first_ring_end; ++n) {
        const stratum::cell_pos cell = stratum::spiral_cell(start, n, direction);
        if (!usable(cell, request))
            continue;
        if (const std::int64_t d = distance(cell, preferred); d < best_distance) {
            best = cell;
            best_distance = d;
        }
    }
    if (best)
        return {*best, true};
    return search_in_order(start, direction, request, first_ring_end);
}

} // namespace

cell_search_t find_adjacent_cell(stratum::cell_pos start, std::int32_t direction, const placement_request_t& request,
                                 std::int32_t first, std::optional<stratum::cell_pos> preferred)
{
    if (preferred && first < first_ring_end)
        return search_near(start, direction, request, first, *preferred, squared_distance);
    return search_in_order(start, direction, request, std::max(first, 0));
}

cell_search_t find_spiral_cell(stratum::cell_pos start, std::int32_t direction, const placement_request_t& request)
{
    return search_in_order(start, direction, request, 0);
}

cell_search_t find_nearest_adjacent_cell(stratum::cell_pos start, std::int32_t direction,
                                         const placement_request_t& request,
                                         std::optional<stratum::cell_pos> preferred)
{
    if (!preferred)
        return find_spiral_cell(start, direction, request);
    return search_near(start, direction, request, 0, *preferred, king_distance);
}

cell_search_t find_free_cell_for(stratum::cell_pos start, unit::object_t& object)
{
    placement_request_t request;
    request.system = object.system;
    request.id = object.base_race ? object.base_race->id : 0;
    request.kind = object.race ? object.race->kind : 0;
    request.size = object.race ? object.race->size : 1;
    return find_adjacent_cell(start, 0, request, 0, std::nullopt);
}

std::int32_t area_cell_distance(const stratum::cell_box& area, stratum::cell_pos cell)
{
    if (area.is_single())
        return std::int32_t(king_distance(cell, {area.x0, area.y0}));
    const stratum::cell_pos corners[] = {
        {area.x0, area.y0}, {area.x1 - 1, area.y0}, {area.x0, area.y1 - 1}, {area.x1 - 1, area.y1 - 1}};
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const stratum::cell_pos corner : corners)
        nearest = std::min(nearest, king_distance(cell, corner));
    return std::int32_t(nearest);
}

} // namespace orvane::battle::logic
