#pragma once
#include "foundation/ovd/ovd_value.h"
#include "foundation/types/any_value.h"

namespace orvane::data {

// A decoded typed value as the program's variant: integers as signed or unsigned 64-bit,
// reals as doubles, texts, booleans, arrays and objects; null and unreadable cells are empty.
any::CAny any_from_value(const ovd::value_t& value);

} // namespace orvane::data
