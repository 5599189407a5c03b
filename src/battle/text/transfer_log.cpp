#include "battle/text/transfer_log.h"

#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"

#include <string>

namespace orvane::battle {

namespace {
constexpr std::int32_t transfer_text = 167;
}

string_t item_transfer_line(std::int32_t source_id, std::int32_t member_id, const data::item_t& slot)
{
    text_message_t message = get_bt_text_plain(transfer_text);
    unit_kind_tag(message, member_id);
    make_text_tag(message, tag_item, slot.long_name(), colour_item);
    make_narrow_text_tag(message, tag_item, get_bt_text(bt_text_name_group, source_id), colour_item);
    return narrow_text(message);
}

void log_item_transfer(camp::io_t& io, std::int32_t source_id, std::int32_t member_id, const data::item_t& slot)
{
    io.log_after_presentation(std::string(item_transfer_line(source_id, member_id, slot).view()));
}

} // namespace orvane::battle
