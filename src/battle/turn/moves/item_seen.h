#pragma once
// An item the party has now seen: its inventory slots are identified and it counts as a reward
// of the run.
#include <cstdint>
#include <span>

namespace orvane::data {
struct item_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Identifies every inventory slot of the item id; an id of 0 marks nothing.
void flag_item_seen(std::int32_t item_id);
// flag_item_seen, then true when the item entered the run's reward map (false for id 0 and for
// an item whose kind is already marked).
bool mark_item_seen(std::int32_t item_id);
// When the unit holds a passive of kind 144: every unidentified slot with an item id is seen
// (mark_item_seen) and marked identified.
void identify_by_passive144(const unit::unit_t& unit, std::span<data::item_t* const> slots);

} // namespace orvane::battle::logic
