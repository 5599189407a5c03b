#pragma once
// The items a floor's drop tables may give, weighted for a level: what the item effects draw from
// when they make an item of a wanted class.
#include "foundation/runtime/random.h"

#include <cstdint>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}
namespace orvane::battle {
class system_t;
}

namespace orvane::battle::logic {

using drop_candidates_t = std::vector<weighted_entry_t<const info::unitinf_t*>>;

// The battle's difficulty table first, then the run's maze-mode table, each id once (a difficulty
// row that does not take part in the mode leaves its id to the mode table). A row counts when its
// id may drop, its weight curve is above 0 at the level and its id names an item (kinds 6-11) of
// the class; each appends {weight, row} and adds the weight to the total.
void collect_drop_candidates(const system_t& battle, std::int32_t level, std::int32_t item_class,
                             drop_candidates_t& candidates, double& total);

} // namespace orvane::battle::logic
