#pragma once
// The battle-log lines of the camp's item operations over the floor.
#include "data/items/item_slot.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <initializer_list>

namespace orvane::battle {

// A line of the message group with the items' names (with their counts) in "<item>" and
// "<item2>", in that order.
string_t item_line(std::int32_t text_id, std::initializer_list<const data::item_t*> items);

} // namespace orvane::battle
