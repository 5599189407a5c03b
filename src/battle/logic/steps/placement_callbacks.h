#pragma once
// The small callables the rules hand to searches: which item slots a filter identifies, and which
// floor objects keep a unit from being placed.
#include <cstdint>
#include <functional>

namespace orvane::data {
struct item_t;
}
namespace orvane::battle::unit {
class object_t;
}

namespace orvane::battle::logic {

using item_id_filter_t = std::function<bool(std::int32_t item_id)>;

// For a visit over item slots: a slot holding an item that is not known yet (its bits say so,
// or without them its row does not) and that the filter accepts becomes identified. Answers
// false, so that the visit goes on over every slot.
std::function<bool(data::item_t&)> identify_matching_items(item_id_filter_t filter);

// Every floor object blocks a placement but the owner's own items (row kinds 6-11).
std::function<bool(const unit::object_t&)> object_blocks_placement(std::int32_t owner_id);

} // namespace orvane::battle::logic
