#include "front/save_load/slot_view_text.h"

#include "data/saves/save_header.h"
#include "foundation/text/mb_text.h"
#include "platform/text/cp932.h"

#include <cstdio>
#include <ctime>

namespace orvane::front {

bool slot_selectable(int operation, int slot, bool used, bool can_select)
{
    const bool player_slot = slot >= 0 && slot < data::player_slot_count;
    if (operation == 0)
        return slot <= data::interrupt_save_slot && can_select;
    if (!used)
        return slot <= data::interrupt_save_slot && (operation == 4 || operation == 5) && player_slot;
    switch (operation) {
    case 1: return slot >= 0 && slot < data::interrupt_save_slot; // player and automatic saves
    case 3: return player_slot || slot == data::interrupt_save_slot;
    default: return player_slot;
    }
}

std::string slot_number_text(int slot)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", slot + 1);
    return text;
}

std::string slot_title_text(bool used, const std::string& save_title)
{
    return used ? save_title : platform::text::utf8_to_cp932("データ無し");
}

std::string slot_date_text(std::uint64_t filetime)
{
    const std::tm local = data::local_time_of_filetime(filetime);
    char text[128];
    if (std::strftime(text, sizeof text, "%x %X", &local) == 0)
        return {};
    return text;
}

std::string slot_marker_label(int kind)
{
    switch (kind) {
    case quick_slot_kind: return "Quick";
    case newest_slot_kind: return "New";
    default: return {};
    }
}

std::string cut_text_to_width(std::string_view text, int max_width,
                              const std::function<int(std::string_view)>& width_of)
{
    while (!text.empty() && width_of(text) > max_width)
        text = mb_prefix(text, text.size() - 1);
    return std::string(text);
}

} // namespace orvane::front
