#pragma once
// The coloured names the battle log gives units and floor objects.
#include "battle/text/text_message.h"
#include "foundation/text/rc_string.h"

namespace orvane::battle::unit {

class lower_t;
class unit_t;

// A name for a placeholder of the battle log: the kind picks the placeholder (tag_unit,
// tag_item, tag_trap), the colour wraps the text (null: no colour).
struct name_tag_t {
    int kind;
    string_t text;
    const char16_t* colour;
};

// The party's colour with a party bit, the foes' with a foe bit, else "[]".
name_tag_t unit_name_tag(const unit_t& unit);
// Items in the item colour, traps in the trap colour, anything else as a plain unit name.
name_tag_t lower_name_tag(const lower_t& lower);

// Fills the tag's placeholder of the message.
text_message_t& fill_name_tag(text_message_t& message, const name_tag_t& tag);

} // namespace orvane::battle::unit
