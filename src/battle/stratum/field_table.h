#pragma once
// The field table btField: a dungeon field's terrain and settings by field name.
#include "data/tables/row_layouts.h"

#include <string_view>

namespace orvane::stratum {

using fieldinf_t = info::fieldinf_t;

// The row of a field name in any mix of cases, its NaN value replaced by the default row's;
// the default row for an empty or unknown name.
fieldinf_t find_field_info(std::string_view key);
// The row with the empty name; a zeroed row when there is none.
fieldinf_t default_field_info();

} // namespace orvane::stratum
