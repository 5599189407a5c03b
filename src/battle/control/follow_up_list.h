#pragma once
// The floor objects a turn left to follow up, held weakly: an object picked up or destroyed by
// an earlier one's work is passed over.
#include "battle/control/main.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle {

namespace unit {
class lower_t;
}

// An object met on a cell, and whether the player stopped there (else it only passed over).
using follow_up_pair_t = std::pair<std::shared_ptr<unit::lower_t>, bool>;

struct main_t::lowers_t {
    struct entry_t {
        std::weak_ptr<unit::lower_t> object;
        bool stopped = false;
    };
    // The pairs whose object still exists, by the kind of the object's row, highest first;
    // equal kinds keep their order.
    explicit lowers_t(const std::vector<follow_up_pair_t>& pairs);

    std::deque<entry_t> entries;
};

} // namespace orvane::battle
