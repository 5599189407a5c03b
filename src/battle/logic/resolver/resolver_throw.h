#pragma once
// The flight of a thrown floor item at the end of its action: the announcement of the throw,
// and where the item lands, or why it is gone (spent on a target, no place for it, broken).
#include "battle/stratum/grid.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class unit_t;
class litem_t;
} // namespace orvane::battle::unit

namespace orvane::battle::logic {

// Why a thrown item leaves the floor; the landing mode of its flight.
namespace throw_removal {
inline constexpr std::int32_t spent = 1;
inline constexpr std::int32_t no_place = 2;
inline constexpr std::int32_t broken = 3;
} // namespace throw_removal

// The throw's own line with the item's name and count and the user's name; text 0 or an unset
// one says nothing.
void announce_throw(act::action_t& order, const unit::unit_t& user, const unit::litem_t& item, std::int32_t text_id);

struct throw_path_t {
    stratum::cell_box start_box;  // the user's box when the action began
    stratum::cell_box target_box; // the box the throw aimed at
    bool target_tested = false;   // a target reached the effects
};

// Lands the item: on the aimed cell when it lies there and fits, else the nearest free place
// around it (searched in the user's facing), else the start cell when free; a breakable item
// may break on landing. An item spent on a target, without a place or broken leaves the floor.
// The order keeps the flight.
void land_thrown_item(act::action_t& order, unit::unit_t& user, const info::skillinf_t& basic,
                      const std::shared_ptr<unit::litem_t>& item, const throw_path_t& path);

} // namespace orvane::battle::logic
