#pragma once
// Turning a cell's screen quad, shared by the flat and the 3D draw: the cell's own rotation about
// the quad's middle, then the sprite's rotation about its centre. Corners are in the order
// left-top, right-top, left-bottom, right-bottom.
#include "device/d3d/draw/screen_vertex.h"
#include "scene/sprite/sprite_file.h"

#include <array>
#include <span>

namespace orvane::scene {

// The cell's angles as the screen turns them (x, y, z about the quad's middle) under mirroring.
std::array<float, 3> cell_turn_angles(const sprite_cell_t& cell, bool mirror_x, bool mirror_y);
// Roll about z, then pitch about x, then yaw about y, about the quad's middle; the screen keeps
// x and y.
void turn_cell(std::span<TVertex, 4> quad, const std::array<float, 3>& angles);
void turn_about(std::span<TVertex, 4> quad, float centre_x, float centre_y, float angle);

} // namespace orvane::scene
