#pragma once
// A unit's cells on the floor. The box is only ever assigned whole (never a corner on its own):
// every assignment moves `area_assignments`, by which the turn step knows that no unit has moved
// since it last compared their corners, without comparing them again.
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::battle::unit {

// How many times any unit's box was assigned; only ever counts up.
inline std::uint64_t area_assignments = 0;

class unit_area_t : public stratum::cell_box {
public:
    unit_area_t() = default;
    unit_area_t(const stratum::cell_box& box) : stratum::cell_box(box) {}
    unit_area_t(const unit_area_t&) = default;

    unit_area_t& operator=(const stratum::cell_box& box)
    {
        stratum::cell_box::operator=(box);
        ++area_assignments;
        return *this;
    }
    unit_area_t& operator=(const unit_area_t& other) { return *this = static_cast<const stratum::cell_box&>(other); }
};

} // namespace orvane::battle::unit
