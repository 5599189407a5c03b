#pragma once
// How the defeat rules read a unit's side bytes: the party byte (bit 0 the player, bit 1 a
// companion, bits 2-3 other allies) and the foe byte (bit 1 the boss-like units).
#include "battle/unit/unit.h"

#include <cstdint>

namespace orvane::battle::logic {

inline std::uint32_t ally_bits(const unit::unit_t& unit)
{
    return unit.side_flags & 0xFF;
}
inline std::uint32_t hostile_bits(const unit::unit_t& unit)
{
    return (unit.side_flags >> 8) & 0xFF;
}
inline bool has_hostile_bit(const unit::unit_t& unit, int bit)
{
    return (hostile_bits(unit) >> bit) & 1;
}
inline bool is_boss_like(const unit::unit_t& unit)
{
    return has_hostile_bit(unit, 1);
}
// Hostile bit 2 or ally bits 2-3: the units whose defeat counts as the lesser kind.
inline bool is_lesser_kind(const unit::unit_t& unit)
{
    return has_hostile_bit(unit, 2) || (ally_bits(unit) & 0x0C) != 0;
}

} // namespace orvane::battle::logic
