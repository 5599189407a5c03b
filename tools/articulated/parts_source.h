#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::tools {

// A file a source becomes, by its name beside the source.
struct named_file_t {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// A parts-animation project from its text source, one statement a line (fields separated by
// blanks; names in UTF-8, written in code page 932):
//   project <name> [images <folder>] [packs <folder>] [maps <folder>]     first, once: <name>.sspj
//   cellmap <name> <image path> [filter nearest|linear] [wrap clamp|repeat|mirror]   <name>.ssce
//   cell <name> <x> <y> <width> <height> [pivot <x> <y>] [rotated]        in the last cell map
//   pack <name> [fps <n>] [frames <n>] [sort prio|z]                      <name>.ssae
//   maps <cell-map file> ...                   the pack's cell-map list; every cell map unless given
//   part <name> <parent name|-> [type null|normal|text|instance] [blend mix|mul|add|sub]
//        [inherit parent|self] [hidden] [rate <TAG> <rate>]...            in the last pack
//   anime <name> [fps <n>] [frames <n>]                                   in the last pack
//   key <part> <TAG> <frame> <value> [<ipType> [<start time> <start value> <end time> <end value>]]
// Key values: CELL "<map index>:<cell>" or "<cell>"; VCOL "whole:<blend>:<AARRGGBB>[:<rate>]" or
// "vertex:<blend>:<LT>,<RT>,<LB>,<RB>[:<rate>]"; VERT "<x>,<y>;<x>,<y>;<x>,<y>;<x>,<y>" (LT RT LB
// RB); every other tag a number. Faults name their line.
std::vector<named_file_t> parts_files_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
