#pragma once
// Unit rows of the rule tables that the placement and step tests both place.
#include <cstdint>

namespace orvane::test {

inline constexpr std::int32_t plain_foe = 2050;
inline constexpr std::int32_t inert_stop = 1011;
inline constexpr std::int32_t passes_inert = 2076;
inline constexpr std::int32_t big_foe = 2005; // two cells wide
inline constexpr std::int32_t potion = 600;   // a floor item that stacks up to five

} // namespace orvane::test
