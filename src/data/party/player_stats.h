#pragma once
// The player's passives and statistics that follow its worn equipment.
#include "data/items/item_list.h"
#include "data/rules/stat_blocks.h"

#include <cstdint>
#include <vector>

namespace orvane::data {

// The inventory's items the wearer has on, in list order.
std::vector<const item_t*> worn_items(const item_list_t& inventory, std::int32_t wearer);

// The passive rows of the items, each with count 1.
derived_passive_map_t equipment_passives(const std::vector<const item_t*>& items);
// The plus values the items add, each to its kind's equipment parameter.
stat_block_t equipment_bonus_block(const std::vector<const item_t*>& items);

// The player's derived passives: the rows of what the current member (variable 0) wears. Kept
// until the player caches are invalidated.
shared_derived_map_t player_passives();

} // namespace orvane::data
