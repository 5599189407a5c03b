#include "battle/logic/effects/support/message_action.h"

#include "battle/logic/effects/support/item_name_notes.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

bool message_t::global_before_compute(unit_states_t& /*targets*/)
{
    const std::int32_t text = row->param;
    if (text == 0)
        return true;
    text_message_t message = get_bt_text_plain(text, 0);
    const unit::unit_t& user = *actor->unit;
    apply_item_name_notes(message, user, command ? command->id : 0, row->id);
    unit::fill_name_tag(message, unit::unit_name_tag(user));
    push_show_log<5>(*order, narrow_text(message));
    return true;
}

} // namespace orvane::battle::logic
