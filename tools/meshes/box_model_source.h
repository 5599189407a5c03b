#pragma once
#include <string>
#include <string_view>

namespace orvane::tools {

// A text X file (one mesh, one material per box) from its source, one box a line (fields
// separated by blanks):
//   box <x0> <y0> <z0> <x1> <y1> <z1> <red> <green> <blue>
// Two opposite corners in model units (either order) and a colour of 0-255 each. Faults name
// their line; a source without a box is a fault.
std::string box_model_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
