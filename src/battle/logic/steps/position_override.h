#pragma once
// Units moved for a test or a preview and put back where they stood when it ends, on every way out,
// exceptions included.
#include "battle/stratum/grid.h"

#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

class position_override_t {
public:
    position_override_t() = default;
    position_override_t(const position_override_t&) = delete;
    position_override_t& operator=(const position_override_t&) = delete;
    // Puts every moved unit back, the last moved first.
    ~position_override_t();

    // The unit's area moved to `area` until the override ends.
    void move(unit::unit_t& unit, const stratum::cell_box& area);

private:
    struct saved_t {
        unit::unit_t* unit;
        stratum::cell_box area;
    };
    std::vector<saved_t> saved_;
};

} // namespace orvane::battle::logic
