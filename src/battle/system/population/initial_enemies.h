#pragma once
// The enemies a floor starts with: how many, spread more over the rooms the more stand, and
// which come as mutants (by the mode, or by the rescue roll whose chance falls with every
// rescue the run has had); each may start in disguise.
#include <cstdint>

namespace orvane::battle {

class system_t;

// Asks for the floor's default count (its row's enemy range, else one fewer than its rooms).
inline constexpr std::int32_t floor_enemy_count = std::int32_t(0x80000000u);

// Mode 1: the first enemy made is a mutant; mode 2: every one or none, over the whole floor.
// True when an enemy was made.
bool add_initial_enemies(system_t& system, std::int32_t mode, std::int32_t count);

// The chance of the rescue roll at the floor level after `rescues` rescues of the run.
double rescue_chance(std::int32_t level, std::uint32_t rescues);

} // namespace orvane::battle
