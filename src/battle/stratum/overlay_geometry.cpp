#include "battle/stratum/overlay_geometry.h"

#include "battle/stratum/grid_world.h"

#include <cstdint>
#include <limits>

namespace orvane::stratum {

namespace {

constexpr float half_cell = 2.5f;
constexpr float marking_half = 2.0f;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

bool walkable(const floor_view_t& floor, grid_no index)
{
    return index >= 0 && std::size_t(index) < floor.cells.size() && floor.cells[std::size_t(index)].walkable();
}

D3DXVECTOR3 at(const D3DXVECTOR3& centre, float dx, float dz, float height)
{
    return {centre.x + dx, height, centre.z + dz};
}

D3DXVECTOR3 centre_of(cell_pos cell)
{
    return cell.x == unset_coord || cell.y == unset_coord ? D3DXVECTOR3{nan, nan, nan} : cell_pos_to_world(cell);
}

// The square centre ± 2 of each cell, its first corner repeated when closed.
std::vector<D3DXVECTOR3> marking_squares(std::span<const cell_pos> cells, float height, bool closed)
{
    const std::size_t per_cell = closed ? 5 : 4;
    std::vector<D3DXVECTOR3> vertices;
    for (cell_pos cell : cells) {
        const D3DXVECTOR3 c = centre_of(cell);
        const float m = marking_half;
        vertices.insert(vertices.end(), {at(c, -m, m, height), at(c, m, m, height), at(c, m, -m, height),
                                         at(c, -m, -m, height), at(c, -m, m, height)});
        vertices.resize(vertices.size() - 5 + per_cell);
    }
    if (vertices.empty())
        vertices.assign(per_cell, {nan, nan, nan});
    return vertices;
}

} // namespace

std::vector<D3DXVECTOR3> grid_edges(const floor_view_t& floor)
{
    std::vector<D3DXVECTOR3> edges;
    const grid_no width = grid_no(grid_width);
    for (grid_no index = width + 1; std::size_t(index) < floor.cells.size(); ++index) {
        if (!walkable(floor, index))
            continue;
        const D3DXVECTOR3 c = grid_no_to_world(index);
        const float h = grid_line_height;
        edges.insert(edges.end(), {at(c, half_cell, half_cell, h), at(c, half_cell, -half_cell, h)});
        edges.insert(edges.end(), {at(c, -half_cell, -half_cell, h), at(c, half_cell, -half_cell, h)});
        if (!walkable(floor, index - 1))
            edges.insert(edges.end(), {at(c, -half_cell, half_cell, h), at(c, -half_cell, -half_cell, h)});
        if (!walkable(floor, index - width))
            edges.insert(edges.end(), {at(c, -half_cell, half_cell, h), at(c, half_cell, half_cell, h)});
    }
    if (edges.empty())
        edges.assign(2, {nan, nan, nan});
    return edges;
}

std::vector<D3DXVECTOR3> cell_outline_vertices(std::span<const cell_pos> cells)
{
    return marking_squares(cells, grid_line_height, true);
}

std::vector<D3DXVECTOR3> cell_square_vertices(std::span<const cell_pos> cells)
{
    return marking_squares(cells, cell_box_height, false);
}

std::vector<cell_pos> ray_cells(const floor_view_t& floor, cell_pos start, direction dir)
{
    std::vector<cell_pos> cells;
    const cell_pos step = direction_vector(dir);
    const std::int64_t first_x = std::int64_t(start.x) + step.x, first_y = std::int64_t(start.y) + step.y;
    if ((step.x == 0 && step.y == 0) || first_x < 0 || first_y < 0 || first_x > INT32_MAX || first_y > INT32_MAX)
        return cells;
    for (cell_pos at{std::int32_t(first_x), std::int32_t(first_y)}; walkable(floor, to_grid_no(at));
         at = {at.x + step.x, at.y + step.y})
        cells.push_back(at);
    return cells;
}

std::vector<cell_pos> ray_starts(const cell_box& area, direction dir)
{
    std::vector<cell_pos> starts;
    const std::int32_t right = area.x1 - 1, bottom = area.y1 - 1;
    switch (dir) {
    case 0:
    case 4:
        for (std::int32_t x = area.x0; x < area.x1; ++x)
            starts.push_back({x, dir == 0 ? area.y0 : bottom});
        break;
    case 2:
    case 6:
        for (std::int32_t y = area.y0; y < area.y1; ++y)
            starts.push_back({dir == 2 ? right : area.x0, y});
        break;
    case 1:
        starts.push_back({right, area.y0});
        break;
    case 3:
        starts.push_back({right, bottom});
        break;
    case 5:
        starts.push_back({area.x0, bottom});
        break;
    case 7:
        starts.push_back({area.x0, area.y0});
        break;
    default:
        break;
    }
    return starts;
}

std::vector<std::pair<cell_pos, direction>> oblique_rays(const cell_box& area)
{
    std::vector<std::pair<cell_pos, direction>> rays;
    for (direction dir : {1, 3, 5, 7})
        rays.emplace_back(ray_starts(area, dir).front(), dir);
    return rays;
}

} // namespace orvane::stratum
