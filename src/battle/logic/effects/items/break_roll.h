#pragma once
// How many of the dropped items break.
#include <cstdint>

namespace orvane::battle::logic {

// 0..count: a roll with btConfig 220's chance, then one of 1, 2 and 3 by the weights of
// btConfig 221-223 (zero weights left out; none at all gives 1), at most `count`. The draws come
// from a copy of the dungeon run's chance stream, which itself moves on by exactly one step
// whatever was drawn.
std::int32_t break_count(std::int32_t count);

} // namespace orvane::battle::logic
