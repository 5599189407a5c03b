#pragma once
#include <string>
#include <string_view>

namespace orvane::tools {

// A text X file (one mesh, one material per box) from its source, one box a line (fields
// separated by blanks):
//   box <x0> <y0> <z0> <x1> <y1> <z1> <red> <green> <blue> [material=<name>] [texture=<file>]
//       [uv=<u0>,<v0>,<u1>,<v1>] [uv-x=...] [uv+x=...] [uv-y=...] [uv+y=...] [uv-z=...] [uv+z=...]
// Two opposite corners in model units (either order) and a colour of 0-255 each. The options
// name the box's material (for the material texts beside the model), give it a texture and the
// texture rectangle of every side ("uv") or of one side (a texture alone shows whole on every
// side). Once any box has an option, every side gets vertices and texture coordinates of its
// own; without options the boxes share their corners as before. Faults name their line; a
// source without a box is a fault.
std::string box_model_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
