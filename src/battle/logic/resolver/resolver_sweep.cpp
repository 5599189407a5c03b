#include "battle/logic/resolver/resolver_sweep.h"

#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvane::battle::logic {

namespace {

constexpr float sweep_sample_step = 0.25f;

bool on_one_line(stratum::cell_pos from, stratum::cell_pos to)
{
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    return dx == 0 || dy == 0 || std::llabs(dx) == std::llabs(dy);
}

void add_sampled_cells(stratum::grid_point from, stratum::grid_point to, std::vector<stratum::grid_no>& path)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f))
        return;
    for (float travelled = sweep_sample_step; travelled < length; travelled += sweep_sample_step) {
        const float t = travelled / length;
        path.push_back(stratum::grid_no_of_point({from.x + dx * t, from.y + dy * t}));
    }
}

} // namespace

std::vector<stratum::grid_no> sweep_path_cells(const stratum::cell_box& user_box, bool one_cell_user,
                                               const stratum::cell_box& target_box,
                                               std::span<const stratum::grid_no> target_cells)
{
    std::vector<stratum::grid_no> path;
    const stratum::cell_pos user_cell{user_box.x0, user_box.y0};
    const stratum::cell_pos box_cell{target_box.x0, target_box.y0};
    if (one_cell_user && target_cells.size() == 1 && target_box.is_single() &&
        stratum::to_grid_no(box_cell) == target_cells.front() && on_one_line(user_cell, box_cell)) {
        const std::int32_t distance = stratum::corner_step_distance(user_box, target_box);
        const stratum::cell_pos step = stratum::direction_vector(
            stratum::direction_of_offset({box_cell.x - user_cell.x, box_cell.y - user_cell.y}));
        for (std::int32_t k = 1; k < distance; ++k)
            path.push_back(stratum::to_grid_no({user_cell.x + step.x * k, user_cell.y + step.y * k}));
    } else {
        const stratum::grid_point centre = stratum::cell_center(user_box);
        for (const stratum::grid_no cell : target_cells) {
            const stratum::cell_box target_cell = stratum::cell_box::single(stratum::from_grid_no(cell));
            add_sampled_cells(centre, stratum::cell_center(target_cell), path);
        }
    }
    std::ranges::sort(path);
    std::erase_if(path, [&](stratum::grid_no cell) {
        const stratum::cell_pos at = stratum::from_grid_no(cell);
        return cell == stratum::no_cell ||
               (at.x >= target_box.x0 && at.x < target_box.x1 && at.y >= target_box.y0 && at.y < target_box.y1);
    });
    return path;
}

} // namespace orvane::battle::logic
