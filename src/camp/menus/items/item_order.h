#pragma once
// The orders of the camp's item lists (inventory, storage, delivery).
#include "data/items/item_list.h"
#include "data/rules/stat_blocks.h"

#include <cstdint>

namespace orvane::camp {

// Sort modes: 123 shuffles, 124 is the standard order, 125-132 sort by a value, 133-148 move
// the slots of a kind to the front.
inline constexpr std::int32_t shuffle_mode = 123;
inline constexpr std::int32_t standard_mode = 124;
inline constexpr std::int32_t first_sort_mode = 123;
inline constexpr std::int32_t last_sort_mode = 148;

// Merges partial stacks, then reorders the list by the mode, stably: slots that compare equal
// keep their order, and slots without a table row go last in their order. `current_member`'s
// equipment leads the owner orders; `context` (the member's statistics) rates the items'
// strength. Other modes only merge the stacks.
void sort_items(data::item_list_t& list, std::int32_t mode, std::int32_t current_member,
                const data::stat_block_t& context);

} // namespace orvane::camp
