#pragma once
// The comparisons of the sorting modes (124-132); the front-moving modes partition instead.
#include "camp/menus/items/item_sort_facts.h"

#include <cstdint>
#include <functional>

namespace orvane::camp {

using before_t = std::function<bool(const item_sort_facts_t&, const item_sort_facts_t&)>;

// Whether a comes before b in the mode; empty for a mode that does not sort.
before_t sort_order(std::int32_t mode);

} // namespace orvane::camp
