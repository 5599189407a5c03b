#pragma once
// The party's two player members, the ones that hold shortcut keys and lent skills.
#include <cstdint>

namespace orvane::camp {

inline constexpr std::int32_t player_members[2] = {10, 20};

} // namespace orvane::camp
