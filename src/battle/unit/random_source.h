#pragma once
// The random source a range computation draws from: the random ranges draw from the acting
// unit's own stream, so a restored floor repeats their choices; every other range uses the
// fixed published seed.
#include <cstdint>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// The ranges that draw from the unit.
inline constexpr std::int32_t random_range_a = 0x220000F6;
inline constexpr std::int32_t random_range_b = 0x220000F7;

class random_source_t {
public:
    // The fixed seed; range 0 (no source) has seed 0.
    explicit random_source_t(std::int32_t range_id);

    // For a random range: a seed drawn from the unit's controller stream, which starts as the
    // unit's seed pair (the fixed seed for a pair of 0) advanced by 4 steps. The seed is two outputs, the first the high word,
    // drawn again while both are 0.
    static random_source_t from_unit(std::int32_t range_id, unit::unit_t& unit);

    std::int32_t range_id;
    std::uint64_t seed;
};

} // namespace orvane::battle::logic
