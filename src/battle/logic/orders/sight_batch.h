#pragma once
// A viewer's sight batch turned into orders: the hides, the released handles, the blind level of
// the radar and the marked units. With mode 0 the orders show on their own; with any other mode
// they follow the viewer's chain. The batch's lists are taken over and its marked set emptied.
#include "battle/act/action/action.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/sight_results.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orvane::battle::logic {

class pc_t;

// Whether the units on the radar now differ from the viewer's remembered ones; an empty set
// clears the remembered one and is no change.
bool marked_set_changed(pc_t& remembered, const std::set<std::int32_t>& marked);

// A blind level differing from the remembered one is remembered; a non-zero one dims the radar.
// `force` sends a non-empty marked set even when it equals the remembered one.
void flush_sight_batch(order_list_t& orders, scoped_t& batch, const unit::unit_t& viewer, std::uint8_t mode,
                       std::int32_t blind_level, bool force);
// No blind level: the remembered one returns to 0.
void flush_sight_batch_plain(order_list_t& orders, scoped_t& batch, const unit::unit_t& viewer, std::uint8_t mode);
// For the group of units given, none of them the subject.
void flush_sight_batch_group(order_list_t& orders, scoped_t& batch, const std::vector<std::int32_t>& unit_ids,
                             std::uint8_t mode, std::int32_t blind_level, bool force);

// The same batch as suborders at the end of the action's list: hides at mark 5 with the hide
// option, released handles at mark 4, the blind level and the marked units.
void emit_discard_orders(act::action_t& action, scoped_t& batch, std::uint8_t hide_option, std::int32_t blind_level,
                         bool force);

} // namespace orvane::battle::logic
