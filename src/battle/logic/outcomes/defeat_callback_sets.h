#pragma once
// Where a defeat's consequences go: the order form appends whole orders to the turn's list, the
// suborder form suborders to the action being presented. Each set borrows what it is built over
// and lives only for the settlement's call.
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/logic/outcomes/defeat_settlement.h"
#include "battle/stratum/grid.h"

#include <optional>

namespace orvane::battle::logic {

defeat_callbacks_t defeat_order_callbacks(order_list_t& orders, unit::unit_t* killer, unit::unit_t& victim);
// `reference`: where a companion's learned-skill effect shows.
defeat_callbacks_t defeat_suborder_callbacks(act::action_t& action, std::optional<stratum::cell_pos> reference);
// The rewards of a unit the resolver takes off the field, as suborders: money and youriki lines
// also for 0, the level results without a reference cell and the experience lines.
defeat_callbacks_t defeat_reward_callbacks(act::action_t& action);

// A dropped item's appearance, then a release of it: an order for `owner` (not the unit the item
// fell from) or a suborder of the action.
drop_callback_t drop_order_callback(order_list_t& orders, const unit::unit_t& owner);
drop_callback_t drop_suborder_callback(act::action_t& action);

} // namespace orvane::battle::logic
