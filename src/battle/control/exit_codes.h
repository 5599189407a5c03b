#pragma once
// The exit codes a floor's result value carries to the floor script.
#include <cstdint>

namespace orvane::battle {

inline constexpr std::int32_t exit_next = std::int32_t(0x80000001u);
inline constexpr std::int32_t exit_skip = std::int32_t(0x80000002u);
inline constexpr std::int32_t exit_exit = std::int32_t(0x80000003u);
inline constexpr std::int32_t exit_exit2 = std::int32_t(0x80000005u);
inline constexpr std::int32_t exit_retreat = std::int32_t(0x80000007u);
inline constexpr std::int32_t exit_rescue = std::int32_t(0x80000008u);

} // namespace orvane::battle
