#pragma once
// The party inventory as the rules and the camp's operations over the floor read and change it.
#include "data/items/item_list.h"

#include <cstdint>

namespace orvane::battle {

inline const data::item_list_t& party_inventory()
{
    return data::item_list_t::unpack(data::item_list_id::inventory);
}

// The entry at the index, or null for an index outside the list.
inline const data::item_t* inventory_slot_at(std::int32_t index)
{
    return index < 0 ? nullptr : party_inventory().at(std::size_t(index));
}

inline data::item_list_t& changed_inventory()
{
    return data::item_list_t::change(data::item_list_id::inventory);
}

} // namespace orvane::battle
