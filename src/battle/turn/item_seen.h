#pragma once
// An item the party has now seen: its inventory slots are identified and it counts as a reward
// of the run.
#include <cstdint>

namespace orvane::battle::logic {

// Identifies every inventory slot of the item id; an id of 0 marks nothing.
void flag_item_seen(std::int32_t item_id);
// flag_item_seen, then true when the item entered the run's reward map (false for id 0 and for
// an item whose kind is already marked).
bool mark_item_seen(std::int32_t item_id);

} // namespace orvane::battle::logic
