#pragma once
// The party's gauges as the units read them: SP, satiety and the float (DP) gauge of the party
// record, and the player's HP without a unit.
#include <cstdint>

namespace orvane::battle::unit {

std::int32_t party_sp_of();
std::int32_t party_satiety_of();
float party_gauge_of();
// The value when it is below the stored one, else the stored one (0 when that is negative).
std::int32_t party_sp_clamp(std::int32_t value);
std::int32_t party_satiety_clamp(std::int32_t value);
float party_gauge_clamp(float value);
void party_hp_set(double value);

// With d = btConfig 108 (10000): the whole multiples of d the accumulator holds, taken out of
// it; both keep the accumulator's sign. 0 while its magnitude is below d.
std::int32_t split_accumulator(std::int32_t& accumulator);

} // namespace orvane::battle::unit
