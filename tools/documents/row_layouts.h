#pragma once
#include "foundation/fld/fld_layout.h"

#include <span>
#include <string_view>

namespace orvane::tools {

// The row layouts of the tables the data tool writes: the game data rows' own declarations.
std::span<const fld_layout_t> row_layouts();
const fld_layout_t* find_row_layout(std::string_view data_name);

} // namespace orvane::tools
