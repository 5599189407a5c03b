#include "battle/stratum/overlay_kinds.h"

#include "battle/stratum/overlay_geometry.h"

namespace orvane::stratum::implement_t {

namespace {

constexpr draw::priority_id base_priority = 0;
constexpr float grid_line_width = 1.0f;
constexpr float outline_width = 3.0f;
constexpr std::size_t outline_vertices = 5;
constexpr std::size_t edge_vertices = 2;

source_ptr outlines_of(std::span<const cell_pos> cells)
{
    return std::make_shared<const vertex_list>(cell_outline_vertices(cells));
}

} // namespace

grid_line_t::grid_line_t(source_ptr edges)
    : base_line_t(std::move(edges), edge_vertices, grid_colour, base_priority, grid_line_width)
{
}

raw_grid_pts_t::raw_grid_pts_t(std::span<const cell_pos> cells, D3DCOLOR colour)
    : base_line_t(outlines_of(cells), outline_vertices, colour, base_priority, outline_width)
{
}

raw_grid_dir_t::raw_grid_dir_t(const floor_view_t& floor, cell_pos start, direction dir, D3DCOLOR colour)
    : base_line_t(outlines_of(ray_cells(floor, start, dir)), outline_vertices, colour, base_priority, outline_width)
{
}

raw_grid_box_t::raw_grid_box_t(std::span<const cell_pos> cells)
    : base_box_t(std::make_shared<const vertex_list>(cell_square_vertices(cells)), cell_box_colour)
{
}

} // namespace orvane::stratum::implement_t
