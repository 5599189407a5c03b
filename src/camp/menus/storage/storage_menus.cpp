#include "camp/menus/storage/storage_menus.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/lists/menu_feedback.h"
#include "camp/system/message_boxes.h"
#include "core/ports.h"
#include "data/items/item_moves.h"
#include "platform/dinput/dik.h"

#include <array>

namespace orvane::camp {

namespace {

using data::item_list_id;

// Puts the menu's shown views back and announces its cursor row again, while it lives.
void restore(const std::weak_ptr<node_t>& menu)
{
    if (const std::shared_ptr<node_t> open = menu.lock())
        open->refresh();
}

// A notice that restores the menu when it closes.
void tell(system_t& system, text_id text, const std::weak_ptr<node_t>& menu)
{
    message_box_port().notice(system, battle::get_bt_text(0, text), [menu] { restore(menu); }, 0.0f);
}

// The answer yes: what fits goes into the storage, and the notice says whether everything did.
void store_deliveries(const std::weak_ptr<node_t>& menu, bool all)
{
    data::item_list_t::change(item_list_id::storage);
    data::item_list_t::change(item_list_id::delivery);
    data::move_all_items(item_list_id::storage, item_list_id::delivery);
    if (const std::shared_ptr<node_t> open = menu.lock())
        open->rebuild();
    if (const std::shared_ptr<system_t> camp = running_camp())
        tell(*camp, all ? storage_text::all_stored : storage_text::some_stored, menu);
}

} // namespace

bool whole_stack_held()
{
    const core::input_port_t& input = core::input_port();
    return input.key_down(DIK_LCONTROL) || input.key_down(DIK_RCONTROL);
}

result_id transfer_row(system_t& system, item_list_id destination, const belongings_item_data_t& row)
{
    io_t& io = *system.io_ptr;
    if (!row.live_slot() || !io.can_move_item(row.list, destination, row.slot_index)) {
        play_menu_sound("se003");
        return refused;
    }
    const result_id result = io.move_item(row.list, destination, row.slot_index, whole_stack_held());
    play_menu_sound(result == refused ? "se003" : "se001");
    return result;
}

string_t list_heading(text_id heading, text_id name, item_list_id counted)
{
    const data::item_list_t& list = data::item_list_t::unpack(counted);
    const std::string name_text = table_string(0, name);
    const std::array<battle::template_arg_t, 3> args{std::string_view(name_text), std::int32_t(list.size()),
                                                     list.limit};
    return string_t(battle::fill_text_template(battle::get_bt_text(0, heading).view(), args).c_str());
}

result_id transfer_item_data_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                       const inputter::state_t& /*input*/, bool /*alternative*/) const
{
    return transfer_row(*system, destination, *this);
}

void storage_list_plugin_t::adjust_position(list_position_t& position)
{
    position = centred_list_position(list_width());
}

string_t entrust_menu_t::plugin_t::title()
{
    return list_heading(storage_text::storage_heading, storage_text::entrust, item_list_id::storage);
}

std::unique_ptr<itemlike_data_t> entrust_menu_t::plugin_t::make_row(const data::item_t& slot, std::int32_t index)
{
    return std::make_unique<data_t>(*system, slot, list, index, item_list_id::storage, bag_focus_mode);
}

string_t withdraw_menu_t::plugin_t::title()
{
    return list_heading(storage_text::bag_heading, storage_text::withdraw, item_list_id::inventory);
}

std::unique_ptr<itemlike_data_t> withdraw_menu_t::plugin_t::make_row(const data::item_t& slot, std::int32_t index)
{
    return std::make_unique<data_t>(*system, slot, list, index, item_list_id::inventory, compared_focus_mode);
}

store_deliveries_t store_deliveries_state()
{
    if (data::item_list_t::unpack(item_list_id::delivery).size() == 0)
        return store_deliveries_t::nothing_delivered;
    if (!data::item_list_t::unpack(item_list_id::storage).has_room()) {
        std::int32_t moved = 0;
        data::would_move_all_items(item_list_id::storage, item_list_id::delivery, &moved);
        if (moved == 0)
            return store_deliveries_t::storage_full;
    }
    return store_deliveries_t::allowed;
}

string_t delivery_menu_t::plugin_t::title()
{
    return list_heading(storage_text::bag_heading, storage_text::delivery, item_list_id::inventory);
}

std::unique_ptr<itemlike_data_t> delivery_menu_t::plugin_t::make_row(const data::item_t& slot, std::int32_t index)
{
    return std::make_unique<data_t>(*system, slot, list, index, item_list_id::inventory, compared_focus_mode);
}

void delivery_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& menu)
{
    add_command_row(list, command_prefix(), storage_text::all_to_storage,
                    store_deliveries_state() == store_deliveries_t::allowed);
    packed_itemlike_plugin_t::fill(list, menu);
}

result_id delivery_menu_t::plugin_t::on_command(text_id id, bool enabled, const inputter::state_t& input,
                                                itemlike_menu_t& menu, holders_t& holders)
{
    if (id != storage_text::all_to_storage)
        return itemlike_plugin_t::on_command(id, enabled, input, menu, holders);
    const std::weak_ptr<node_t> opened = menu.weak_self();
    if (enabled) {
        const bool all = data::would_move_all_items(item_list_id::storage, item_list_id::delivery);
        play_menu_sound("se001");
        message_box_port().query(
            *system, battle::get_bt_text(0, all ? storage_text::ask_all : storage_text::ask_some), {},
            [opened, all](bool yes) {
                if (yes)
                    store_deliveries(opened, all);
                else
                    restore(opened);
            },
            true);
        return result::nothing;
    }
    switch (store_deliveries_state()) {
    case store_deliveries_t::nothing_delivered:
        play_menu_sound("se003");
        tell(*system, storage_text::nothing_delivered, opened);
        return result::nothing;
    case store_deliveries_t::storage_full:
        play_menu_sound("se003");
        tell(*system, storage_text::storage_full, opened);
        return result::nothing;
    default:
        return itemlike_plugin_t::on_command(id, enabled, input, menu, holders);
    }
}

} // namespace orvane::camp
