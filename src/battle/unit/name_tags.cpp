#include "battle/unit/name_tags.h"

#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::unit {

name_tag_t unit_name_tag(const unit_t& unit)
{
    const char16_t* colour = unit.side_flags & side_party_bits ? colour_ally
                             : unit.side_flags & side_foe_bits ? colour_hostile
                                                               : colour_end;
    return {tag_unit, unit.name(), colour};
}

name_tag_t lower_name_tag(const lower_t& lower)
{
    if (dynamic_cast<const litem_t*>(&lower) || lower.race->is_item())
        return {tag_item, lower.name(), colour_item};
    if (lower.race->is_trap())
        return {tag_trap, lower.name(), colour_trap};
    return {tag_unit, lower.name(), nullptr};
}

text_message_t& fill_name_tag(text_message_t& message, const name_tag_t& tag)
{
    return make_narrow_text_tag(message, tag.kind, tag.text, tag.colour);
}

} // namespace orvane::battle::unit
