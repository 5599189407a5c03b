#pragma once
// The end of a death the turn flow recorded: once the turn flow lets it stand, the unit lets go of
// its hold and is hidden, as fallen or with its defeat settled.
#include "battle/logic/commands/turn_step_records.h"
#include "battle/logic/orders/order_makers.h"

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// `discard_npc`, then `make_dead_to_hide` with the record's mode. Nothing without a record.
void finish_unit_death(unit::unit_t& unit, const death_record_t* record, order_list_t& orders);
// `discard_npc`, then `make_dead_to_hide_list` with the record's cause and mode, hidden in the
// subject form. Nothing without a record.
void finish_unit_defeat(unit::unit_t& unit, const death_record_t* record, order_list_t& orders);

} // namespace orvane::battle::logic
