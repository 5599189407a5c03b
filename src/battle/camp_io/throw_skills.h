#pragma once
// The rows of a throw: the mode's row (what kind of throw) and the thrown item's own row (what
// it does where it lands), and the turn command that carries a throw.
#include "data/items/item_slot.h"

#include <cstdint>
#include <memory>

namespace orvane::battle {

struct throw_record_t;
struct turn_command_t;
namespace unit {
class litem_t;
class unit_t;
} // namespace unit

// The item a floor item holds, living as long as the floor item: a command holding it weakly
// finds it gone once the floor item is.
std::shared_ptr<data::item_t> floor_item_data(const std::shared_ptr<unit::litem_t>& item);

// The row of a throw mode: -1 the flicked weapon, 0-2 the camp's throws; null for any other.
const info::skillinf_t* mode_skill(std::int32_t mode);

// The row a thrown item acts with, by its kind and class: the plain throw's row when nothing
// more particular exists. A thrower with passive kind 128 uses the row 0x30 further on when
// the table has it.
const info::skillinf_t* item_throw_skill(std::int32_t item_id, const unit::unit_t& thrower);

// The throw as the thrower's turn: the mode's row acting on the thrown floor item, with the
// item's row in its place for the effects and the hide command held until the throw is played.
std::shared_ptr<turn_command_t> make_throw_command(const throw_record_t& record);

} // namespace orvane::battle
