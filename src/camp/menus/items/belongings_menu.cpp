#include "camp/menus/items/belongings_menu.h"

#include "battle/text/bt_text.h"
#include "camp/menus/items/item_pickers.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/ports.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvane::camp {

namespace {

namespace command = belongings_command;

constexpr int action_text_size = 20;
constexpr float action_row_pitch = 24.0f;
constexpr float last_anchor_row = 14.0f;
constexpr D3DCOLOR caption_colour = 0xFF00FFFF;
constexpr D3DCOLOR chosen_row_colour = 0xFF40FF80;

// Use kinds that pick what the item is used on.
constexpr std::int32_t use_kind_appraise = 1;
constexpr std::int32_t use_kind_extra = 3;
constexpr std::int32_t use_kind_extra_level = 4;
constexpr std::int32_t use_kind_transfer = 6;

void play_sound(const char* sound)
{
    core::shell_port().play_sound(sound);
}

bool usable_goods(const data::item_t& slot)
{
    return slot.row && slot.row->is_kind_6_10_11();
}

// Whether the use kind opens a picker here: extra level raises pick their target only in town.
bool picks_target(std::int32_t use_kind, bool in_dungeon)
{
    return use_kind == use_kind_appraise || use_kind == use_kind_extra || use_kind == use_kind_transfer ||
           (use_kind == use_kind_extra_level && !in_dungeon);
}

} // namespace

std::int32_t action_menu_shift(std::size_t commands, std::int32_t anchor_row)
{
    const float e = -(float(commands) - 1.0f) * action_row_pitch;
    if (e == 0.0f)
        return 0;
    const float g = float(anchor_row) / last_anchor_row * e;
    return std::int32_t(std::trunc(std::clamp(g, std::min(0.0f, e), std::max(0.0f, e))));
}

string_t belongings_menu_t::plugin_t::title()
{
    return inventory_title(title_text_id);
}

std::unique_ptr<itemlike_data_t> belongings_menu_t::plugin_t::make_row(const data::item_t& slot, std::int32_t index)
{
    return std::make_unique<data_t>(*system, slot, index);
}

result_id belongings_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* /*item*/,
                                            const inputter::state_t& input, bool /*alternative*/) const
{
    const int cursor = menu.list ? menu.list->grid().GetCursor().row : 0;
    const std::int32_t anchor_row = menu.list ? menu.list->visible_row(cursor) : 0;
    if (!menu.open_child<belongings_menu_t>(input, *this, anchor_row)) {
        play_sound("se003");
        return refused;
    }
    if (menu.list)
        menu.list->highlight_row(cursor);
    play_sound("se001");
    return result::nothing;
}

belongings_menu_t::belongings_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                                     const data_t& row, std::int32_t anchor_row)
    : itemlike_submenu_ex(std::move(self), system, parent_path, row),
      item_row(static_cast<const data_t&>(*this->row)),
      anchor_row(anchor_row)
{
    if (system.balloon_viewer)
        passives_handle = system.balloon_viewer->show_passives(item_row.slot, 0);
    base_position = position_beside_row(0, 0);
    build();
}

std::vector<belongings_menu_t::command_t> belongings_menu_t::offered_commands()
{
    std::vector<command_t> offered;
    equip_mode = 0;
    redraw_on_member_switch = true;
    const data::item_t& slot = item_row.slot;
    const std::int32_t index = item_row.index();
    const bool in_dungeon = io->in_dungeon();
    if (!(in_dungeon && slot.kind() == 6)) {
        if (!slot.is_equipment()) {
            const bool enabled = io->can_use_item(index);
            offered.emplace_back(command::use, enabled);
            if (enabled)
                equip_mode = 3;
        } else {
            const std::int32_t wearer = slot.owner();
            const bool own = wearer != 0 && wearer == io->current_member();
            const bool enabled = own ? io->can_remove(index, false) : io->can_equip(index, false);
            offered.emplace_back(own ? command::unequip : command::equip, enabled);
            if (enabled)
                equip_mode = own ? 2 : 1;
            redraw_on_member_switch = false;
        }
    }
    if (in_dungeon) {
        const bool acts = io->item_skill_unsealed(index, false);
        for (const text_id action : {command::first_action, command::third_action, command::second_action})
            offered.emplace_back(action, acts);
        offered.emplace_back(command::put_down, io->can_drop_item(index));
    } else {
        offered.emplace_back(command::close, true);
    }
    return offered;
}

void belongings_menu_t::build()
{
    const std::vector<command_t> offered = offered_commands();
    list_position_t position = base_position;
    if (position.y != widget::menu::widget_choice)
        position.y += action_menu_shift(offered.size(), anchor_row);
    const bool marker = io->in_dungeon();
    open_list(action_text_size, position, -1, -1, 0, {[this, &offered, marker](widget::menu::menu_t& target) {
                  target.set_row_text(item_display_name(item_row.slot, data::long_name_format), caption_colour);
                  for (const auto& [id, enabled] : offered)
                      target.add_text_row(0, std::string(battle::get_bt_text(0, id).view()),
                                          any::CAny(std::int64_t(enabled ? id : -id)),
                                          enabled ? row_white : row_grey, 0);
                  if (marker)
                      target.set_marker(any::CAny(std::int64_t{command::close}));
              }});
}

void belongings_menu_t::choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                               bool alternative)
{
    const bool closing = value.kind() == any::CAny::kind_int && value.integer() == command::close;
    if (closing || item_row.live_slot()) {
        itemlike_submenu_ex::choose(item, value, input, alternative);
        return;
    }
    play_sound("se003");
    const std::shared_ptr<node_t> keep = shared_self();
    const node_path_t opened_from = path;
    apply_result(result::close, input);
    if (opened_from.size() >= 2)
        if (const std::shared_ptr<node_t> parent = opened_from[opened_from.size() - 2].lock())
            parent->rebuild();
}

result_id belongings_menu_t::use(const inputter::state_t& input, bool& sound)
{
    const data::item_t& slot = item_row.slot;
    const std::int32_t index = item_row.index();
    if (usable_goods(slot) && picks_target(slot.row->use_kind(), io->in_dungeon())) {
        // The picker menu plays its own sound.
        sound = false;
        std::unique_ptr<itemlike_plugin_t> picker = make_item_picker(
            *system, slot.row->use_kind(), {std::make_shared<const data::item_t>(slot), index, false});
        if (!picker) {
            play_sound("se003");
            return refused;
        }
        return open_plugin_menu(*this, std::move(picker), input) ? result::nothing : refused;
    }
    return io->use_inventory_item(index, input, nullptr, nullptr);
}

result_id belongings_menu_t::run_command(std::int32_t id, const inputter::state_t& input, bool /*alternative*/)
{
    const std::int32_t index = item_row.index();
    bool sound = true;
    result_id result = refused;
    switch (id) {
    case command::close:
        play_sound("se002");
        return result::close;
    case command::use:
        result = use(input, sound);
        break;
    case command::equip:
        result = io->equip_item(index, input);
        break;
    case command::unequip:
        result = io->unequip_item(index);
        break;
    case command::first_action:
        result = io->throw_item(index, input, 0);
        break;
    case command::second_action:
        result = io->throw_item(index, input, 1);
        break;
    case command::third_action:
        result = io->throw_item(index, input, 2);
        break;
    case command::put_down:
        result = io->drop_item(index, sound);
        break;
    default:
        break;
    }
    if (sound)
        play_sound(result == refused ? "se003" : "se001");
    return result;
}

void belongings_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (equip_mode == 2)
        item_row.show_details(shown, 2);
    const std::int32_t id =
        value && value->kind() == any::CAny::kind_int ? std::int32_t(value->integer()) : 0;
    if (id == 0)
        return;
    switch (id) {
    case command::use:
        item_row.show_details(shown, 3);
        break;
    case command::equip:
        if (equip_mode == 1)
            item_row.show_details(shown, 1);
        break;
    case command::first_action:
        show_item_action_preview(*system, item_action_skills[0], item_row.slot, shown);
        break;
    case command::second_action:
        show_item_action_preview(*system, item_action_skills[1], item_row.slot, shown);
        break;
    case command::third_action:
        show_item_action_preview(*system, item_action_skills[2], item_row.slot, shown);
        break;
    default:
        break;
    }
    if (system->balloon_viewer && !battle::get_bt_text_at(0, id, 1).empty())
        shown.push_back(system->balloon_viewer->show_item_text(id, item_row.slot));
}

void belongings_menu_t::on_switch_player(std::int32_t /*member*/)
{
    if (redraw_on_member_switch)
        refresh();
    else
        rebuild();
}

} // namespace orvane::camp
