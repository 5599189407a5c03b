#pragma once
// The rows one use of a skill runs: the skill's effect rows (its id with 0x800000) by their
// sequence, those flagged to run first (byte 85 bit 5) ahead of the skill's own row, the others
// after it.
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <vector>

namespace orvane::battle::logic {

inline constexpr std::int32_t effect_row_bit = 0x800000;

// The effect kinds the resolver itself tells apart.
namespace resolver_kind {
inline constexpr std::int32_t throw_row = 1;
inline constexpr std::int32_t attack = 2;
} // namespace resolver_kind

std::vector<const info::skillinf_t*> collect_skill_rows(const info::skillinf_t& row);

} // namespace orvane::battle::logic
