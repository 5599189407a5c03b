#pragma once
// What two kinds of item use from the camp attach to their turn command, called with the item
// order's suborders once the action is complete.
#include "battle/logic/commands/turn_command.h"
#include "data/items/item_slot.h"

#include <functional>

namespace orvane::battle {

using item_use_hook_t = std::function<void(turn_command_t::suborder_list_t&)>;

// One item used on another: a battle-log line naming both (template 134), when the table has
// that text.
item_use_hook_t make_two_item_hook(const data::item_slot_t& used, const data::item_slot_t& target);
// Shows nothing; it carries its copy of the item along with the command.
item_use_hook_t make_one_item_hook(const data::item_slot_t& item);

} // namespace orvane::battle
