// The battle text document: any bytes load what they can, and every loaded entry reads back
// through the lookups and the message builder.
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::battle;
    reset_bt_text();
    bt_text_table().needs_load = false;
    fill_bt_text(std::vector<std::uint8_t>(data, data + size));
    for (const auto& [number, group] : bt_text_table().groups) {
        for (const auto& [id, text] : group.texts)
            if (&get_bt_text(number, id) != &text)
                std::abort();
        for (const auto& [id, list] : group.lists)
            if (get_bt_text_at(number, id, std::uint32_t(list.size() - 1)).view() != list.back().view())
                std::abort();
    }
    const auto messages = bt_text_table().groups.find(bt_text_message_group);
    if (messages == bt_text_table().groups.end())
        return 0;
    for (const auto& [id, text] : messages->second.texts) {
        text_message_t message = get_bt_text_plain(id, 0);
        unit_kind_tag(message, id);
        number_tag(message, id);
        (void)narrow_text(message);
    }
    return 0;
}
