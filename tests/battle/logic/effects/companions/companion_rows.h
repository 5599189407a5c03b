#pragma once
// The rows of the rule tables that the companion tests field and list.
#include <cstdint>

namespace orvane::test {

inline constexpr std::int32_t summoned_kind = 2200; // byte 73 bit 2
inline constexpr std::int32_t plain_kind = 2201;
inline constexpr std::int32_t family_a = 2211; // family 2210
inline constexpr std::int32_t family_b = 2212;
inline constexpr std::int32_t summon_condition = 0x2400003C; // lists 2200 and 2201 (kind 134)
inline constexpr std::int32_t delivery_mark = 0x2400002B;

} // namespace orvane::test
