#include "battle/stratum/grid_world.h"

#include <cmath>

namespace orvane::stratum {

float grid_axis_to_world(float g, std::uint32_t size, bool flip)
{
    float s = float(size);
    float along = flip ? s - 1.0f - g : g;
    return (along - s * 0.5f) * world_units_per_cell;
}

float world_axis_to_grid(float w, std::uint32_t size, bool flip)
{
    float s = float(size);
    float g = w / world_units_per_cell + s * 0.5f;
    return flip ? (s - 1.0f) - g : g;
}

D3DXVECTOR3 point_to_world(grid_point point)
{
    return {grid_axis_to_world(point.x, grid_width, false), 0.0f, grid_axis_to_world(point.y, grid_height, true)};
}

grid_point world_to_point(const D3DXVECTOR3& world)
{
    return {world_axis_to_grid(world.x, grid_width, false), world_axis_to_grid(world.z, grid_height, true)};
}

D3DXVECTOR3 point_to_world_at(grid_point point, float height)
{
    D3DXVECTOR3 world = point_to_world(point);
    if (!std::isnan(height))
        world.y += height;
    return world;
}

D3DXVECTOR3 cell_to_world(const cell_box& box)
{
    return point_to_world(cell_center(box));
}

D3DXVECTOR3 cell_pos_to_world(cell_pos cell)
{
    return point_to_world(cell_to_point(cell));
}

D3DXVECTOR3 grid_no_to_world(grid_no index)
{
    return cell_pos_to_world(from_grid_no(index));
}

} // namespace orvane::stratum
