#pragma once
// The party's gauges as the units read them: SP, satiety and the float (DP) gauge of the party
// record, and the player's HP without a unit.
#include <cstdint>

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::unit {

class unit_t;

std::int32_t party_sp_of();
std::int32_t party_satiety_of();
float party_gauge_of();
// The value when it is below the stored one, else the stored one (0 when that is negative).
std::int32_t party_sp_clamp(std::int32_t value);
std::int32_t party_satiety_clamp(std::int32_t value);
float party_gauge_clamp(float value);
// HP a party unit stores: with the battle's keep-alive switch on, a value below 1 (negative
// read as 0) becomes 1.
double kept_alive_hp(const system_t* battle, double value);
// The player's HP, kept alive by the live battle's switch.
void party_hp_set(double value);

// The tops of a unit's gauges: its maximum HP, the SP and satiety maxima and the DP cap.
struct gauge_maxima_t {
    double hp = 0.0;
    std::int32_t sp = 0;
    std::int32_t satiety = 0;
    float deviltry = 0.0f;
};
gauge_maxima_t gauge_maxima(const unit_t& unit);

// With d = btConfig 108 (10000): how many whole multiples of d the accumulator holds (whole hit
// points), taken out of it; both keep the accumulator's sign. 0 while its magnitude is below d.
std::int32_t split_accumulator(std::int32_t& accumulator);

} // namespace orvane::battle::unit
