#pragma once
// Values the player and the bogey read from the party and keep until the caches are reset: the
// range of what they wear, their sight and the party's kind-16 mask; with the sight of the
// other units, which the configuration gives.
#include "battle/unit/unit.h"

#include <cstdint>

namespace orvane::battle::unit {

// The cached range when no kind-58 row matches what the unit wears; 0 is "not computed".
inline constexpr std::int32_t no_equipped_range = 0x22FFFFFF;

// The range of the first kind-58 row (in row order) whose three worn-item requirements match the
// kinds 7, 8 and 9 the base race wears; no_equipped_range when none does.
std::int32_t compute_equipped_range(const unit_t& unit);
// The worn range's attack, or the unit's basic attack without one.
range_request_t equipped_attack_request(const unit_t& unit, std::int32_t range_id, std::int32_t& attack_id);

// Unlimited with kind 29; else the cached radius, computed when 0: 2, or the floor's sight value
// from 3 up, raised to the parameter of every kind-65 row.
sight_t party_sight(const unit_t& unit, std::int32_t& cache);
// Unlimited with kind 29; else the cached radius, btConfig 89 (2) when 0.
sight_t configured_sight(const unit_t& unit, std::int32_t& cache);

// The party record's kind-16 mask, made from the unit's kind-16 rows while it is unset.
std::uint32_t party_kind16_mask(const unit_t& unit);

} // namespace orvane::battle::unit
