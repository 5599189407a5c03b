#pragma once
#include "foundation/fld_layout.h"

#include <span>
#include <string_view>

namespace orvane::tools {

// The row layouts of the tables the data tool writes, taken from the row types' own
// descriptions (each table's row type adds its layout to the list).
std::span<const fld_layout_t> row_layouts();
const fld_layout_t* find_row_layout(std::string_view data_name);

} // namespace orvane::tools
