#pragma once
// The pick-up of one floor item the player stopped on (or takes from the camp): into the
// inventory, off the floor, with its sound and its battle-log lines.
#include "battle/control/follow_up_result.h"
#include "battle/control/lowers_builder.h"

namespace orvane::battle {

namespace unit {
class litem_t;
class unit_t;
} // namespace unit

// When the item may be taken: the messages become the picked-up lines, the value is the new
// inventory index and the chain the command container. Otherwise nothing changes and the value
// is -1.
follow_up_result_t pick_up_floor_item(unit::litem_t& item, unit::unit_t& player, lowers_lines_t& messages);

} // namespace orvane::battle
