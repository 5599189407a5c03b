#pragma once
// The player unit, which almost every rule asks for: kept weakly once found, else the unit of the
// lowest serial that carries the player bit.
#include <cstdint>
#include <memory>

namespace orvane::battle {

class system_t;
namespace unit {
class player_unit_t;
}

// Empty when the floor has no player unit.
std::shared_ptr<unit::player_unit_t> get_player_unit(system_t& system);
// 0 without a player unit.
std::uint32_t player_serial(system_t& system);

} // namespace orvane::battle
