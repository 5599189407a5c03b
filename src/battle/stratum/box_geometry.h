#pragma once
// Adjacency and city-block distance between cell boxes. A box of exactly one cell is treated
// apart from larger boxes, which are measured by their corner cells.
#include "battle/stratum/grid.h"

namespace orvane::stratum {

// True when the boxes overlap or touch, diagonals included.
bool is_adjacent(const cell_box& a, const cell_box& b);
// True when the boxes share a cell; boxes that only touch do not.
bool area_overlaps(const cell_box& a, const cell_box& b);
std::int32_t box_distance(const cell_box& a, const cell_box& b);
// The smallest distance from the cell to one of the box's four corner cells; a cell inside a
// larger box is not at distance 0 unless it is a corner.
std::int32_t point_box_distance(cell_pos cell, const cell_box& box);
// The fewest king's steps between a corner cell of one box and a corner cell of the other (for
// single cells, the larger of the column and row differences).
std::int32_t corner_step_distance(const cell_box& a, const cell_box& b);

// The box of the same size with its first corner at `corner`.
cell_box box_at(const cell_box& box, cell_pos corner);

// The city-block distance between two cells of the floor.
std::int32_t grid_distance(grid_no a, grid_no b);

} // namespace orvane::stratum
