#include "battle/unit/free_cell.h"

#include "battle/logic/commands/rules_port.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane::battle::unit {

namespace {

constexpr float one_degree = 0.017453292f;
constexpr float past_target = 0.1f;
constexpr std::int32_t ring_count = 8;

stratum::grid_point aim_point(const stratum::cell_box& area, stratum::grid_no target)
{
    const stratum::grid_point centre = stratum::cell_center(area);
    const stratum::grid_point to = stratum::cell_to_point(stratum::from_grid_no(target));
    if (to.x == centre.x && to.y == centre.y)
        return to;
    const float dx = to.x - centre.x;
    const float dz = to.y - centre.y;
    const float distance = std::sqrt(dx * dx + dz * dz) + past_target;
    const float angle = std::atan2(dz, dx) + one_degree;
    return {centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)};
}

// The border cells of the area grown by m, row by row.
std::vector<stratum::cell_pos> ring(const stratum::cell_box& area, std::int32_t m)
{
    std::vector<stratum::cell_pos> cells;
    const std::int64_t left = std::int64_t(area.x0) - m;
    const std::int64_t right = std::int64_t(area.x1) + m - 1;
    const std::int64_t top = std::int64_t(area.y0) - m;
    const std::int64_t bottom = std::int64_t(area.y1) + m - 1;
    for (std::int64_t z = top; z <= bottom; ++z)
        for (std::int64_t x = left; x <= right; ++x)
            if (z == top || z == bottom || x == left || x == right)
                cells.push_back({std::int32_t(x), std::int32_t(z)});
    return cells;
}

} // namespace

free_cell_t nearest_free_cell(system_t& system, const info::unitinf_t& race, const stratum::cell_box& area,
                              stratum::grid_no target)
{
    logic::rules_port_t& rules = logic::rules_port();
    const logic::placement_request_t request = logic::placement_request(system, race, false);
    if (rules.is_free_spot(stratum::from_grid_no(target), request))
        return {target, true};
    const stratum::grid_point aim = aim_point(area, target);
    const auto squared_distance = [&](const stratum::cell_pos& cell) {
        const float dx = float(cell.x) - aim.x;
        const float dz = float(cell.y) - aim.y;
        return dx * dx + dz * dz;
    };
    for (std::int32_t m = 1; m <= ring_count; ++m) {
        std::vector<stratum::cell_pos> cells = ring(area, m);
        std::stable_sort(cells.begin(), cells.end(), [&](const stratum::cell_pos& a, const stratum::cell_pos& b) {
            return squared_distance(a) < squared_distance(b);
        });
        for (const stratum::cell_pos& cell : cells)
            if (const stratum::grid_no index = stratum::to_grid_no(cell);
                index != stratum::no_cell && rules.is_free_spot(cell, request))
                return {index, true};
    }
    return {stratum::to_grid_no({area.x0, area.y0}), false};
}

} // namespace orvane::battle::unit
