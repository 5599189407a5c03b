#include "camp/menus/skills/shortcut_registration.h"

#include "battle/text/bt_text.h"
#include "camp/menus/lists/menu_feedback.h"
#include "battle/text/template_fill.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/ports.h"
#include "data/items/item_prices.h"
#include "data/items/item_slot.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace orvane::camp {

namespace {

constexpr int registration_text_size = 25;
constexpr list_position_t list_place{272, 240};
constexpr std::int32_t close_value = 58;
constexpr D3DCOLOR registration_heading_colour = 0xFF00FFFF;
constexpr D3DCOLOR white = 0xFFFFFFFF;
constexpr D3DCOLOR grey = 0xFF808080;
constexpr std::uint32_t heading_flags = 26;
constexpr float viewer_top = 360;

// Skills every member may register whatever they learned.
constexpr std::uint32_t always_registerable[] = {0x10000001, 0x10000050, 0x10000051, 0x10000052,
                                                 0x10000090, 0x10000091, 0x10000092, 0x10000093};

// The rows in list order, after the heading.
enum row_index_t { for_everybody_row, first_member_row, second_member_row, from_everybody_row };

std::size_t entry_index(std::int32_t member, int slot)
{
    return (member == 20 ? 10 : 0) + std::size_t(slot);
}

bool may_register(std::int32_t member, std::uint32_t id)
{
    if (id >> 24 == 0x10) {
        if (std::ranges::find(always_registerable, id) != std::end(always_registerable))
            return true;
        const info::masterinf_t* master = info::find_master(member);
        return master && std::ranges::any_of(master->entries, [id](const info::master_entry_t& entry) {
                   return std::uint32_t(entry.skill_id) == id;
               });
    }
    const info::unitinf_t* item = info::find_unitinf(std::int32_t(id));
    const bool equipment = item ? item->is_equipment() : id >> 24 == 0x02;
    return !equipment || !item || data::equip_test(data::item_t(item, 0), member) == 0;
}

std::string formatted(std::int32_t template_id, std::string_view argument)
{
    const std::array<battle::template_arg_t, 1> args{argument};
    return battle::fill_text_template(battle::get_bt_text(0, template_id).view(), args);
}

std::string member_name(std::int32_t member)
{
    return std::string(battle::get_bt_text(1, member).view());
}

std::string everybody_text()
{
    return std::string(battle::get_bt_text(0, everybody).view());
}

float viewer_left(int index)
{
    return std::round((0.25f * float(index) + 0.485f) * 1280.0f);
}

} // namespace

registration_flags_t registration_flags(const data::shortcut_t& key, int slot)
{
    registration_flags_t flags;
    const data::shortcuts_t& shortcuts = data::unpack_shortcuts();
    for (std::size_t i = 0; i < flags.members.size(); ++i) {
        const std::int32_t member = player_members[i];
        const data::shortcut_t& entry = shortcuts[entry_index(member, slot)];
        if (key.id == 0)
            flags.members[i] = {false, false};
        else if (entry.id == key.id && entry.sub == key.sub)
            flags.members[i] = {false, true};
        else
            flags.members[i] = {may_register(member, key.id), false};
    }
    flags.all_can_register = std::ranges::all_of(flags.members, [](const auto& m) { return m.can_register; });
    flags.all_hold = std::ranges::all_of(flags.members, [](const auto& m) { return m.holds; });
    return flags;
}

std::map<std::int32_t, std::int32_t> registration_actions(const registration_value_t& value,
                                                          const registration_flags_t& flags)
{
    const auto [action, who] = value;
    if (action != register_action && action != remove_action)
        return {};
    const bool registers = action == register_action;
    if (who == everybody) {
        if (registers ? flags.all_can_register : flags.all_hold)
            return {{10, action}, {20, action}};
        return {};
    }
    for (std::size_t i = 0; i < flags.members.size(); ++i)
        if (player_members[i] == who &&
            (registers ? flags.members[i].can_register : flags.members[i].holds))
            return {{who, action}};
    return {};
}

register_shortcut_menu_t::register_shortcut_menu_t(std::weak_ptr<node_t> self, system_t& system,
                                                   const node_path_t& parent_path, int slot,
                                                   const data::shortcut_t& key, holders_t row_holders)
    : menu_node_t(std::move(self), system, parent_path), slot(slot), key(key), row_holders(std::move(row_holders)),
      opener(parent_path.empty() ? std::weak_ptr<node_t>() : parent_path.back())
{
    for (int i = 0; i < 2; ++i)
        viewers[std::size_t(i)] =
            pre_shared::make_pre_shared<shortcut_viewer_t>(system, player_members[i], slot, viewer_left(i), viewer_top);
    build();
}

void register_shortcut_menu_t::attach(bool first)
{
    menu_node_t::attach(first);
    if (!first || shortcut_listener)
        return;
    shortcut_listener = std::make_shared<step_listener_t>([this](const inputter::state_t& input) { on_shortcut_key(input); });
    system->inputters.add(shortcut_listener);
}

void register_shortcut_menu_t::build()
{
    flags = registration_flags(key, slot);
    open_list(registration_text_size, list_place, -1, -1, 0, {[this](widget::menu::menu_t& list) { fill(list); }});
}

void register_shortcut_menu_t::fill(widget::menu::menu_t& list)
{
    char number[16];
    std::snprintf(number, sizeof number, "%u ", unsigned(shortcut_slot_number(slot)));
    list.set_row_text(number + std::string(battle::get_bt_text(1, std::int32_t(key.id)).view()), registration_heading_colour,
                      heading_flags);
    const auto add = [&list](const std::string& text, registration_value_t value, bool white_row) {
        list.add_text_row(0, text, any::CAny::hold(value), white_row ? white : grey, 0);
    };
    add(formatted(register_action, everybody_text()), {register_action, everybody}, flags.all_can_register);
    for (std::size_t i = 0; i < flags.members.size(); ++i) {
        const std::int32_t member = player_members[i];
        if (flags.members[i].holds)
            add(formatted(remove_action, member_name(member)), {remove_action, member}, true);
        else
            add(formatted(register_action, member_name(member)), {register_action, member},
                flags.members[i].can_register);
    }
    add(formatted(remove_action, everybody_text()), {remove_action, everybody}, flags.all_hold);
    if (io->in_dungeon())
        list.set_marker(any::CAny(std::int64_t{close_value}));
    else
        list.add_text_row(0, std::string(battle::get_bt_text(0, close_value).view()),
                          any::CAny(std::int64_t{close_value}), white, 0);
    if (const int row = initial_row(); row >= 0) {
        list.set_initial_row(row);
        list.set_row(row);
    }
}

int register_shortcut_menu_t::initial_row() const
{
    if (flags.all_can_register)
        return for_everybody_row;
    const bool member_offers = std::ranges::any_of(flags.members, [](const auto& m) { return m.can_register; });
    if (flags.all_hold && !member_offers)
        return from_everybody_row;
    const auto enabled = [this](std::size_t i) { return flags.members[i].can_register || flags.members[i].holds; };
    const std::int32_t member = io->current_member();
    for (std::size_t i = 0; i < flags.members.size(); ++i)
        if (player_members[i] == member && enabled(i))
            return first_member_row + int(i);
    for (std::size_t i = 0; i < flags.members.size(); ++i)
        if (enabled(i))
            return first_member_row + int(i);
    return -1;
}

void register_shortcut_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    std::map<std::int32_t, std::int32_t> actions;
    if (value && value->kind() == any::CAny::kind_int && value->integer() == close_value) {
        if (system->balloon_viewer)
            shown.push_back(system->balloon_viewer->show_text(close_value));
    } else if (const registration_value_t* row = value ? any::any_cast<registration_value_t>(*value) : nullptr) {
        actions = registration_actions(*row, flags);
    }
    for (const std::shared_ptr<shortcut_viewer_t>& viewer : viewers) {
        if (!viewer)
            continue;
        const auto found = actions.find(viewer->member);
        const shortcut_action_t action = found == actions.end()            ? shortcut_action_t::none
                                         : found->second == register_action ? shortcut_action_t::register_key
                                                                            : shortcut_action_t::remove;
        viewer->show_action(action, key);
    }
}

void register_shortcut_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value,
                                      const inputter::state_t& input, bool /*fresh*/)
{
    const std::shared_ptr<node_t> keep = shared_self();
    if (value.kind() == any::CAny::kind_int && value.integer() == close_value) {
        play_menu_sound("se002");
        apply_result(result::close, input);
        return;
    }
    const registration_value_t* row = any::any_cast<registration_value_t>(value);
    bool changed = false;
    if (row) {
        for (const auto& [member, action] : registration_actions(*row, flags)) {
            const data::shortcut_t written = action == register_action ? key : data::shortcut_t{};
            const data::shortcut_t& before = data::unpack_shortcuts()[entry_index(member, slot)];
            if (before.id == written.id && before.sub == written.sub)
                continue;
            changed = data::set_shortcut({1, member == 20 ? 1 : 0, slot}, written) || changed;
        }
    }
    if (!changed) {
        play_menu_sound("se003");
        return;
    }
    play_menu_sound("se001");
    apply_result(result::close, input);
}

void register_shortcut_menu_t::on_suicide(bool teardown)
{
    viewers = {};
    row_holders.clear();
    menu_node_t::on_suicide(teardown);
}

void register_shortcut_menu_t::on_shortcut_key(const inputter::state_t& input)
{
    if (!input.fresh_input || !list || !list->grid().IsActive() || !list->grid().IsEnabled())
        return;
    const int pressed = shortcut_key_index();
    if (pressed < 0)
        return;
    input.fresh_input = false;
    if (pressed == slot)
        return;
    const std::shared_ptr<node_t> keep = shared_self();
    const std::shared_ptr<menu_node_t> under = std::dynamic_pointer_cast<menu_node_t>(opener.lock());
    if (!under || !open_register_shortcut_menu(*under, input, pressed, key, row_holders)) {
        play_menu_sound("se003");
        return;
    }
    play_menu_sound("se001");
    apply_result(result::close, input);
}

bool open_register_shortcut_menu(menu_node_t& menu, const inputter::state_t& input, int slot,
                                 const data::shortcut_t& key, const menu_node_t::holders_t& holders)
{
    return menu.open_child<register_shortcut_menu_t>(input, slot, key, holders);
}

} // namespace orvane::camp
