#include "camp/menus/items/lower_menu.h"

#include "battle/text/bt_text.h"
#include "camp/menus/command/command_services.h"
#include "camp/menus/items/item_pickers.h"
#include "camp/menus/items/item_rows.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/lists/refusal_notice.h"
#include "camp/menus/storage/swap_menu.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/ports.h"

#include <cstdlib>
#include <string>

namespace orvane::camp {

namespace {

namespace command = lower_command;

constexpr int command_text_size = 25;
constexpr D3DCOLOR subject_colour = 0xFF00FFFF;
constexpr std::int32_t name_group = 1;

// Use kinds whose use picks what the item is used on.
bool picks_target(std::int32_t use_kind)
{
    return use_kind == 1 || use_kind == 3 || use_kind == 6;
}

std::int32_t throw_mode(std::int32_t id)
{
    return id == command::first_action ? 0 : id == command::second_action ? 1 : 2;
}

} // namespace

lower_menu_t::lower_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                           const underfoot_t& at_hand)
    : menu_node_t(std::move(self), system, parent_path)
{
    if (!at_hand.items.empty())
        subject_item = std::make_shared<const data::item_t>(at_hand.items.front());
    else if (!at_hand.features.empty())
        subject_entry = at_hand.features.front();
    if (subject_item && system.balloon_viewer) {
        balloon_viewer_t& balloon = *system.balloon_viewer;
        balloon_handles = {balloon.show(), balloon.make_backdrop(false), balloon.show_passives(*subject_item, 0)};
    }
    position = default_sub_menu_position();
    build();
}

void lower_menu_t::build()
{
    open_list(command_text_size, position, -1, -1, 0, {[this](widget::menu::menu_t& target) { fill(target); }});
}

void lower_menu_t::add_command(widget::menu::menu_t& target, std::int32_t id, bool enabled)
{
    target.add_text_row(0, std::string(battle::get_bt_text(0, id).view()), any::CAny(std::int64_t(enabled ? id : -id)),
                        enabled ? row_white : row_grey, 0);
}

void lower_menu_t::fill(widget::menu::menu_t& target)
{
    redraw_on_member_switch = true;
    if (subject_item) {
        const data::item_t& item = *subject_item;
        target.set_row_text(item_display_name(item, data::long_name_format), subject_colour);
        if (item.kind() != 6) {
            if (!item.is_equipment()) {
                add_command(target, command::use, io->can_use_item_ref(item));
            } else {
                add_command(target, command::equip, io->can_equip_underfoot(item));
                redraw_on_member_switch = false;
            }
        }
        const bool acts = io->item_ref_unsealed(item);
        for (const std::int32_t id : {command::first_action, command::third_action, command::second_action})
            add_command(target, id, acts);
        add_command(target, command::pick_up, io->can_pick_up(item));
        add_command(target, command::exchange, io->item_slot_valid(item));
    } else if (subject_entry) {
        target.set_row_text(std::string(battle::get_bt_text(name_group, subject_entry->id).view()), subject_colour);
        add_command(target, command::work_feature, io->has_trap_underfoot(subject_entry));
    }
    target.set_marker(any::CAny(std::int64_t{command::close}));
}

result_id lower_menu_t::run(std::int32_t id, const inputter::state_t& input, bool& sound, bool& opened_menu)
{
    if (id == command::work_feature && subject_entry) {
        sound = false;
        return io->work_trap_underfoot(subject_entry);
    }
    if (!subject_item)
        return refused;
    const data::item_t& item = *subject_item;
    switch (id) {
    case command::use:
        if (item.row && item.row->is_kind_6_10_11() && picks_target(item.row->use_kind())) {
            opened_menu = true;
            sound = false;
            std::unique_ptr<itemlike_plugin_t> picker =
                make_item_picker(*system, item.row->use_kind(), {subject_item, -1, true});
            if (!picker) {
                core::shell_port().play_sound("se003");
                return refused;
            }
            open_plugin_menu(*this, std::move(picker), input);
            return result::nothing;
        }
        return io->use_underfoot_item(item, input, nullptr, nullptr);
    case command::equip:
        return io->pick_up_and_equip(item, 0, input);
    case command::first_action:
    case command::second_action:
    case command::third_action:
        return io->throw_underfoot(item, 0, input, throw_mode(id));
    case command::pick_up:
        return io->pick_up(item, sound);
    case command::exchange:
        opened_menu = true;
        sound = false;
        open_plugin_menu(*this, std::make_unique<swap_menu_t::plugin_t>(*system, subject_item), input);
        return result::nothing;
    default:
        return refused;
    }
}

void lower_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                          bool fresh)
{
    const std::int64_t raw = value.kind() == any::CAny::kind_int ? value.integer() : 0;
    const std::int32_t id = raw < INT32_MIN || raw > INT32_MAX ? 0 : std::int32_t(raw);
    if (id == command::close) {
        cancel(input, fresh);
        return;
    }
    // A result may close this menu.
    const std::shared_ptr<node_t> keep = shared_self();
    bool sound = true;
    bool opened_menu = false;
    const result_id result = id > 0 ? run(id, input, sound, opened_menu) : refused;
    if (opened_menu && result != refused)
        return;
    // A picker that could not open still shows why the use is refused.
    if (result >= result::nothing)
        command_services().save_now();
    if (sound)
        core::shell_port().play_sound(result == refused ? "se003" : "se001");
    if (!apply_result(result, input))
        box = show_refusal(*system, std::int32_t(std::abs(std::int64_t(id))));
}

void lower_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    const std::int32_t v = value && value->kind() == any::CAny::kind_int ? std::int32_t(value->integer()) : 0;
    if (v == 0)
        return;
    const std::int32_t id = v < 0 ? -v : v;
    if (facility->uses_balloon() && system->balloon_viewer)
        shown.push_back(system->balloon_viewer->show_text(v));
    if (subject_item) {
        const data::item_t& item = *subject_item;
        const bool identified_plain = item.id != 0 && !item.is_equipment() && item.is_identified();
        switch (id) {
        case command::use:
            if (identified_plain) {
                if (const info::skillinf_t* skill = info::find_skillinf_by_key(item.id))
                    hold(*system, shown, io->range_preview(skill));
                show_level_raise_preview(*system, item, shown);
            }
            break;
        case command::equip:
            if (item.is_identified() && system->status_viewer)
                shown.push_back(system->status_viewer->show_equipment(item, true, 0));
            break;
        case command::first_action:
        case command::second_action:
        case command::third_action:
            show_item_action_preview(*system, item_action_skills[throw_mode(id)], item, shown);
            break;
        default:
            break;
        }
    }
    if (system->balloon_viewer && !battle::get_bt_text_at(0, id, 1).empty())
        shown.push_back(subject_item ? system->balloon_viewer->show_item_text(id, *subject_item)
                                     : system->balloon_viewer->show_text(id));
}

void lower_menu_t::on_switch_player(std::int32_t /*member*/)
{
    if (!list)
        return;
    if (redraw_on_member_switch)
        refresh();
    else
        rebuild();
}

} // namespace orvane::camp
