#pragma once
#include "adv/scenario/scenario_tables.h"

#include <string_view>
#include <vector>

namespace orvane::tools {

// The speaker name plates ("mainName.dat") from their text source, one tab-separated line each:
//   <name> <format> <indent in character cells> <colour 0xAARRGGBB>
// The first line is the default record. Names and formats are UTF-8, stored as code page 932
// (at most 31 bytes); a format holds exactly one "%s" and no other conversion but "%%", since
// the engine hands it to printf with the name alone. Faults name their line.
std::vector<adv::NAME_RECORD> speaker_names_from_text(std::string_view text, std::string_view path);

// The menu frame layout ("mainFrame.dat") from its text source, each line a field and its numbers:
//   margin <x> <y>                 background-insets <left> <top> <right> <bottom>
//   thumb-offset <x> <y>           up-arrow-offset <x> <y>           down-arrow-offset <x> <y>
// Fields left out stay 0.
adv::frame_layout_t frame_layout_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
