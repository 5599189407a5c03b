#include "battle/camp_io/item_lines.h"

#include "battle/text/text_message.h"

namespace orvane::battle {

string_t item_line(std::int32_t text_id, std::initializer_list<const data::item_t*> items)
{
    text_message_t message = get_bt_text_plain(text_id);
    for (const data::item_t* item : items)
        make_text_tag(message, tag_item, item->name_with_count(), colour_item);
    return narrow_text(message);
}

} // namespace orvane::battle
