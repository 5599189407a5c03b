#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::tools {

// A sprite file (".spr") from its text source, one line each (fields separated by blanks):
//   sprite <SPA2|SPA3|SPA4|SPA5|SPX0|SPX3|SPX4|SPX5>   first: the kind and version
//   texture <file name> [<blend mode>]                 a picture beside the sprite file; mode 0
//   cell <texture> <frame> <left> <top> <width> <height> [<offset x> <offset y>]
//   extend <frame> <ordinal> <rotation x> <y> <z> <scale x> <y> <z>   version 5: a cell's turn
//   points <frame> [<x>,<y> ...]                       the frame's point list (versions 3 to 5)
//   anime <label> <command text>                       the rest of the line, as the file keeps it
// Textures are counted from 0 in the order written and are named before their cells; the cells
// of one frame stand together; frames without a point list get an empty one. A command text
// must compile whole (a byte that is no command would drop the animation). Faults name their
// line and column.
std::vector<std::uint8_t> sprite_file_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
