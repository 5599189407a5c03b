#pragma once
// Floor items going into the inventory: whether one may be taken, and the pick-up of what lies
// under a unit as it steps onto a cell.
#include "battle/turn/step/turn_rules.h"

#include <cstdint>

namespace orvane::battle {

namespace unit {
class litem_t;
}

// Inserts a copy of the floor item's slot into the inventory when it may go there (no worn
// piece, room for one more slot): seen by the taker's passive kind 144, the player's caches
// dropped when the item's row asks it. The new slot's index, or -1 with nothing changed. The
// floor item stays on the floor.
std::int32_t take_into_inventory(const unit::litem_t& item, const unit::unit_t& taker);

// The items in the unit's area, unless another floor object that the follow-ups do not pass by
// lies there (blocked). Once per cell (the system's follow-up cell) and with a floor controller,
// each item that may be taken goes into the inventory and off the floor (not while fast-forward
// is held); the others are listed as left lying.
pick_up_result_t pick_up_items_under(unit::unit_t& unit);

} // namespace orvane::battle
