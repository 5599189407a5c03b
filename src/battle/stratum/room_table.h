#pragma once
// The room table btRoom: the layout parameters of a floor key.
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <optional>

namespace orvane::stratum {

using roominf_t = info::roominf_t;

// Keys from here up are exact ids; below it they are levels.
inline constexpr std::uint32_t first_exact_room_key = 1000;

// The room row of a floor key: a level takes its own rows (one of several drawn from `state`,
// which advances; callers hand in a copy of the run seeds), else the next greater level, else
// the last level; an id takes only its own first row. None when nothing applies or the table is
// empty.
std::optional<roominf_t> pick_room_params(std::uint32_t key, Xorshift::xorshift128_t& state);

// The first row in [first, last) whose key is not below `key` (rows sorted by key).
const roominf_t* find_room_row_at_least(const roominf_t* first, const roominf_t* last, std::uint32_t key);

} // namespace orvane::stratum
