#pragma once
// What items cost and fetch, and who may wear them.
#include "data/items/item_slot.h"

#include <cstdint>

namespace orvane::data {

// 0 unless the row is an item (kinds 6-11). Kinds 6, 10, 11: an expansion good (use kind 7)
// costs the expansion table's next price, others the row's price. Kinds 7-9: the row's price;
// for kinds 7 and 8 with a positive price and an equipment slot, a plus value adds its refine
// cost (rounded down to tens) and each append multiplies by btConfig real 16 (default 1.0).
std::int32_t item_price(const info::unitinf_t& row, const item_t* slot);
// item_price x btConfig real 14 (kinds 7, 8) or 15 (others), default 1.0; at least 1 when
// item_price is positive, else 0.
std::int32_t item_sale_price(const info::unitinf_t& row, const item_t* slot);
// The row's own price with the same factor and bounds, for sorting.
std::int32_t item_trade_value(const item_t& slot);
// 0 when the character may wear the item: kinds 8 and 9 always, kind 7 when the character's
// row shares a bit with the item's equipment mask (8 otherwise); 7 for anything else.
int equip_test(const item_t& slot, std::int32_t character);

} // namespace orvane::data
