#pragma once
// The markings the floor hands out: its grid, outlines and filled squares of listed cells,
// rays of cell outlines in a direction, and groups of rays from an area.
#include "battle/stratum/overlay_boxes.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/overlay_lines.h"
#include "battle/stratum/room_queries.h"

#include <span>

namespace orvane::stratum::implement_t {

inline constexpr D3DCOLOR grid_colour = 0xFFFFFFFF;
inline constexpr D3DCOLOR cell_box_colour = 0x80FF4000;
inline constexpr D3DCOLOR grid_dir_colour = 0xFFFF8000;
inline constexpr D3DCOLOR oblique_colour = 0xFFFFFF00;

// Every cell edge of the floor's walkable cells, in lines as wide as the display scale; the
// edges are the floor's, shared by every grid it hands out.
class grid_line_t : public base_line_t {
public:
    explicit grid_line_t(source_ptr edges);
};

// The outline of each listed cell, in lines three times the display scale wide.
class raw_grid_pts_t : public base_line_t {
public:
    raw_grid_pts_t(std::span<const cell_pos> cells, D3DCOLOR colour);
};

// The outlines of the walkable cells in a direction from a start cell, up to the first that
// is not walkable; lines as wide as the outlines'.
class raw_grid_dir_t : public base_line_t {
public:
    raw_grid_dir_t(const floor_view_t& floor, cell_pos start, direction dir, D3DCOLOR colour);
};

// A filled square on each listed cell.
class raw_grid_box_t : public base_box_t {
public:
    explicit raw_grid_box_t(std::span<const cell_pos> cells);
};

// The rays from an area in one direction, each the floor's shared ray.
class grid_dir_t {
public:
    std::vector<std::shared_ptr<raw_grid_dir_t>> rays;
};

// The rays from an area's corners in the four diagonal directions.
class grid_oblique_t {
public:
    std::vector<std::shared_ptr<raw_grid_dir_t>> rays;
};

} // namespace orvane::stratum::implement_t
