#pragma once
// Moving items between the inventory, the storage and the delivery list.
#include "data/items/item_list.h"

#include <cstddef>
#include <cstdint>

namespace orvane::data {

// Whether one unit of the source's slot may go into the destination: 6 the same list, 4 the
// slot is not in the source, 9 worn and cursed, 0 it fits (a free slot or a stack of the same
// item below its limit), 5 no room.
int check_move(item_list_id destination, item_list_id source, std::size_t index);

// The list's stack that takes one more unit of the slot (identified like it, below its stack
// limit), or -1; always -1 for equipment and for a slot of more than one unit.
std::ptrdiff_t stack_taking_unit(const item_list_t& list, const item_t& slot);

struct move_result_t {
    std::int32_t moved = 0;       // units
    std::ptrdiff_t landed_at = -1; // the destination slot the last unit went to
};
// Moves one unit (a worn item is taken off first; a stack gives up one unit); with `whole`
// repeats until the slot is used up. Units fill the destination's stacks of the same item
// before a new slot is added. Stops at the first unit that may not move.
move_result_t move_to_list(item_list_id destination, item_list_id source, std::size_t index, bool whole);

// Moves every slot that can go, whole; true when the source became empty.
bool move_all_items(item_list_id destination, item_list_id source, std::int32_t* moved = nullptr);
// The same on copies: what move_all_items would do.
bool would_move_all_items(item_list_id destination, item_list_id source, std::int32_t* moved = nullptr);

// Storing the inventory: mode 0 every slot, any other mode keeps worn equipment in the
// inventory. 0 every such slot would go, 5 not all of them, 7 nothing to store.
int can_store_all(int mode);
// Moves what can go; true when every such slot went.
bool store_all(int mode);

// Removes up to n units of the item from the inventory, from its last slot backwards (stacks
// lose units, worn items are taken off and go); true when any unit went.
bool erase_items_by_id(std::int32_t id, std::int32_t n);

} // namespace orvane::data
