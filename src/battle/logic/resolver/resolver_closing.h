#pragma once
// The resolver's bookkeeping once an action was carried out: the used item made known and
// consumed, the user's place in the capture record, a computer-controlled user's memory of its
// target, and the units' visibility after the user's action.
#include "battle/logic/actions/action.h"
#include "battle/logic/resolver/resolver.h"
#include "battle/stratum/grid.h"

#include <memory>

namespace orvane::battle::unit {
class litem_t;
}

namespace orvane::battle::logic {

// The item id the command uses (it names an item, a copy of one or an inventory slot), or 0 for a
// command of a skill.
std::int32_t used_item_id(const turn_command_t& command);

// The floor item that holds the command's item, or null.
std::shared_ptr<unit::litem_t> floor_item_of(system_t& system, const turn_command_t& command);

// The used item joins the known items when it is seen for the first time; the floor items of the
// known kinds then show their new labels.
void report_known_items(system_t& system, act::action_t& order, const turn_command_t& command,
                        identified_items_t& items, bool item_seen);

// One item of the used kind leaves the party inventory (searched from the command's index on,
// then from the start, worn items passed over) or, without an index, the floor item the command
// names (not for a throw, whose item flies); the order lists the consumed item ids.
void consume_used_item(act::action_t& order, const turn_command_t& command, unit::unit_t& user,
                       const info::skillinf_t& basic);

// The player's, a warping unit's or a companion's (by its kind) cell and facing, for a row that
// records them (byte 84 bit 5 and byte 81 bit 3).
void record_user_position(const unit::unit_t& user, const info::skillinf_t& basic);

// A computer-controlled user takes the capture stamp of the player or companion it aimed at.
void remember_ai_target(unit::unit_t& user, const ai_context_t& context);

// A party-side user that moved makes every unit of the battle look again; a computer-controlled
// party-side user that stayed looks again itself.
void refresh_visibility(order_list_t& orders, unit::unit_t& user, stratum::cell_pos start);

} // namespace orvane::battle::logic
