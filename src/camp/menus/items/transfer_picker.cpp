#include "camp/menus/items/transfer_picker.h"

#include "battle/text/bt_text.h"
#include "battle/text/transfer_log.h"
#include "data/items/item_moves.h"
#include "foundation/text/string_cast.h"
#include "platform/text/hex_digit.h"

#include <string>

namespace orvane::camp {

namespace {

constexpr std::int32_t storage_full_notice = 255;
constexpr std::int32_t worn_notice = 256;
constexpr std::uint8_t not_transferable_flag = 0x02;

int hex_value(char16_t c)
{
    return c < 0x80 ? platform::text::hex_digit(char(c)) : -1;
}

int check_storage_move(std::int32_t index)
{
    return data::check_move(data::item_list_id::storage, data::item_list_id::inventory, std::size_t(index));
}

void show_notice(system_t& system, std::int32_t text)
{
    system.io_ptr->notice(std::string(battle::get_bt_text(0, text).view()), 0);
}

} // namespace

std::u16string dim_colour_tags(std::u16string_view text)
{
    std::u16string dimmed(text);
    for (std::size_t open = dimmed.find(u'['); open != std::u16string::npos; open = dimmed.find(u'[', open + 1)) {
        std::size_t end = open + 1;
        while (end < dimmed.size() && hex_value(dimmed[end]) >= 0)
            ++end;
        if (end == open + 1 || end == dimmed.size() || dimmed[end] != u']')
            continue;
        for (std::size_t i = open + 1; i < end; ++i)
            dimmed[i] = char16_t(u'0' + (hex_value(dimmed[i]) + 1) / 2);
        open = end;
    }
    return dimmed;
}

bool transfer_menu_t::data_t::selectable() const
{
    if (selectable_cache == 0)
        selectable_cache = compute_selectable() ? 1 : -1;
    return selectable_cache > 0;
}

bool transfer_menu_t::data_t::compute_selectable() const
{
    if (!system->io_ptr->in_dungeon() || !slot.row || (slot.row->flags68 & not_transferable_flag) ||
        !slot.is_identified() || !picker_target_in_inventory(slot_index))
        return false;
    if (!source.at_hand_item && slot_index == source.source_hint && (slot.is_equipment() || slot.count() < 2))
        return false;
    const int code = check_storage_move(slot_index);
    return code == data::item_ok || code == data::item_no_room;
}

string_t transfer_menu_t::data_t::name() const
{
    const string_t shown = item_picker_row_t::name();
    if (selectable())
        return shown;
    return string_cast_t<char, char16_t>::cast(dim_colour_tags(widen(shown)));
}

result_id transfer_menu_t::data_t::act(std::int32_t source_index, const inputter::state_t& input) const
{
    const int code = check_storage_move(slot_index);
    if (code == data::item_no_room) {
        show_notice(*system, storage_full_notice);
        return turn_started;
    }
    if (code == data::item_worn)
        show_notice(*system, worn_notice);
    if (code != data::item_ok)
        return refused;
    const items_before_action_t undo;
    const data::item_t moved = data::item_list_t::unpack(data::item_list_id::inventory).slots[std::size_t(slot_index)];
    const std::size_t slots_before = data::item_list_t::unpack(data::item_list_id::inventory).size();
    data::move_to_list(data::item_list_id::storage, data::item_list_id::inventory, std::size_t(slot_index), false);
    const bool slot_left = data::item_list_t::unpack(data::item_list_id::inventory).size() < slots_before;
    if (!source.at_hand_item && slot_left && source_index > slot_index)
        --source_index;
    const result_id result = use_source_or_undo(undo, source_index, input, nullptr, &moved);
    if (result != refused)
        battle::log_item_transfer(*system->io_ptr,
                                  source.at_hand_item ? source.at_hand_item->id : source.source_id,
                                  system->io_ptr->current_member(), moved);
    return result;
}

} // namespace orvane::camp
