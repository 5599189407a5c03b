#pragma once
// The small callables that the walks over carried items take: which ids a rule names, one exact
// item, the stacks an effect gathers by id, and what a thief may take.
#include "battle/logic/steps/placement_callbacks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle::logic {

using item_test_t = std::function<bool(const data::item_t&)>;

// True for an id of the set.
item_id_filter_t id_in_set(std::set<std::int32_t> ids);
// True for exactly that item (the same object, not an equal one).
item_test_t same_item(const data::item_t& item);

// The counted items of one id: their quantities summed, and each with its quantity in walk order.
struct item_stack_t {
    std::int64_t total = 0;
    std::vector<std::pair<double, const data::item_t*>> items;
};
using item_stacks_t = std::map<std::int32_t, item_stack_t>;
// Gathers into the map every item of class 0x21000062 that is counted (no equipment) and holds
// some; answers false, so that the walk goes over every item.
item_test_t collect_item_stacks(item_stacks_t& stacks);

// An item with a row, when the thief's row lacks the picky bit (byte 72 bit 1) or the item is of
// class 0x21000060.
bool is_stealable(const data::item_t& item, const info::unitinf_t& thief_row);
item_test_t stealable_by(const info::unitinf_t& thief_row);

} // namespace orvane::battle::logic
