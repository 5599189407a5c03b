#pragma once
#include "foundation/fld/fld_layout.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::tools {

// An "FLD1" table from tab-separated text (UTF-8): the first line names the fields of the row
// layout, every further line is one row. Lines starting with '#' and empty lines are skipped;
// an empty cell or a field the header leaves out is 0. Numbers are decimal (integers also 0x
// hexadecimal; reals also "nan"); a number array takes its elements separated by blanks; a text field takes code
// page 932 text that leaves room for its NUL.
std::vector<std::uint8_t> fld_table_from_text(const fld_layout_t& layout, std::string_view text,
                                              std::string_view source_path);

} // namespace orvane::tools
