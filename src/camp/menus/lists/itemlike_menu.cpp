#include "camp/menus/lists/itemlike_menu.h"

#include "battle/text/bt_text.h"
#include "camp/menus/items/item_order.h"
#include "camp/menus/skills/shortcut_keys.h"
#include "camp/menus/skills/shortcut_registration.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/ports.h"
#include "foundation/settings/settings.h"
#include "ui/menu2/item.h"

#include <cmath>
#include <optional>
#include <string>

namespace orvane::camp {

namespace {

constexpr int item_text_size = 20;
// Item lists show a name and a right-hand count.
constexpr int item_list_style = 1;
constexpr std::uint8_t left_shift_key = 0x2A;
constexpr std::uint8_t right_shift_key = 0x36;

constexpr D3DCOLOR title_colour = 0xFF00FFFF;
constexpr D3DCOLOR empty_row_colour = 0xFFA0A0A0;
constexpr std::uint32_t styled_cell_flags = 26;
// Command rows never take the alternative choice input.
constexpr std::uint32_t command_row_flags = 512;
constexpr std::uint32_t empty_row_flags = 514;
// With a close row after it, the cursor passes over the empty row.
constexpr std::uint32_t empty_row_before_close_flags = 522;

// The choice inputs a list accepts: 18 the decide input only, 19 the alternative one too.
constexpr int decide_only = 18;
constexpr int decide_or_alternative = 19;

// The camp's sort setting.
enum sort_setting_t : std::uint32_t { never_sort = 0, not_in_dungeon = 1, on_request = 2, sort_always = 3 };
// Auto-sort policies of plugins.
constexpr int sort_with_modes = 0;
constexpr int sort_every_time = 2;

std::optional<std::int64_t> integer_value(const any::CAny& value)
{
    if (value.kind() == any::CAny::kind_int)
        return value.integer();
    if (value.kind() == any::CAny::kind_uint)
        return static_cast<std::int64_t>(value.unsigned_integer());
    return std::nullopt;
}

std::string label(std::string_view prefix, text_id id)
{
    return std::string(prefix) + std::string(battle::get_bt_text(0, id).view());
}

bool shift_held()
{
    const core::input_port_t& input = core::input_port();
    return input.key_down(left_shift_key) || input.key_down(right_shift_key);
}

// A replacement from close_result when it gives one.
result_id replaced(result_id result, result_id replacement)
{
    return replacement == keep_result ? result : replacement;
}

} // namespace

list_position_t centred_list_position(int list_width)
{
    constexpr float screen_width = 1280.0f, shift_left = 50.0f;
    constexpr std::int32_t top = 133;
    return {std::int32_t(std::nearbyint((screen_width - float(list_width)) / 2.0f - shift_left)), top};
}

result_id itemlike_plugin_t::on_command(text_id /*id*/, bool enabled, const inputter::state_t& /*input*/,
                                        itemlike_menu_t& /*menu*/, holders_t& /*holders*/)
{
    if (enabled)
        return keep_result;
    core::shell_port().play_sound("se003");
    return result::nothing;
}

itemlike_menu_t::itemlike_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                                 std::unique_ptr<itemlike_plugin_t> plugin, choice_t on_choice)
    : menu_node_t(std::move(self), system, parent_path), owned_plugin(std::move(plugin)),
      organizable(dynamic_cast<organizable_t*>(owned_plugin.get())), on_choice(std::move(on_choice))
{
    if (organizable)
        modes = organizable->sort_modes();
    position = default_sub_menu_position();
    owned_plugin->adjust_position(position);
    if (owned_plugin->wants_balloon() && system.balloon_viewer) {
        balloon_holders.push_back(system.balloon_viewer->show());
        if (owned_plugin->balloon_backdrop(*io))
            balloon_holders.push_back(system.balloon_viewer->make_backdrop(false));
    }
    build();
}

void itemlike_menu_t::attach(bool first)
{
    menu_node_t::attach(first);
    if (!first || shortcut_listener)
        return;
    shortcut_listener = std::make_shared<step_listener_t>([this](const inputter::state_t& input) { on_shortcut_key(input); });
    system->inputters.add(shortcut_listener);
}

void itemlike_menu_t::on_shortcut_key(const inputter::state_t& input)
{
    if (!input.fresh_input || !list || !list->grid().IsActive() || !list->grid().IsEnabled())
        return;
    const bool registers = owned_plugin->digit_keys_register();
    if (!registers && !owned_plugin->digit_keys_choose())
        return;
    const int slot = shortcut_key_index();
    if (slot < 0)
        return;
    input.fresh_input = false;
    const any::CAny* value = current_row_value();
    const item_row_value_t* row = value ? any::any_cast<item_row_value_t>(*value) : nullptr;
    if (!row || !row->first) {
        core::shell_port().play_sound("se003");
        return;
    }
    if (registers)
        register_cursor_row(slot, input);
    else
        choose_slot_row(slot, input);
}

void itemlike_menu_t::register_cursor_row(int slot, const inputter::state_t& input)
{
    const item_row_value_t row = *any::any_cast<item_row_value_t>(*current_row_value());
    const row_key_t key = row.first->key();
    const bool opened = key.first != 0 && row.first->registerable() &&
                        open_register_shortcut_menu(*this, input, slot, {key.first, key.second}, holders);
    core::shell_port().play_sound(opened ? "se001" : "se003");
}

void itemlike_menu_t::choose_slot_row(int slot, const inputter::state_t& input)
{
    menu2::CMenu2Item* item = list->grid().GetItem(0, slot);
    const any::CAny* value = item ? list->row_data(slot) : nullptr;
    if (!value) {
        core::shell_port().play_sound("se003");
        return;
    }
    // The choice may rebuild the list and replace the value.
    const any::CAny chosen = *value;
    choose(item, chosen, input, false);
}

data::item_list_t* itemlike_menu_t::item_list()
{
    return organizable ? organizable->item_list() : nullptr;
}

void itemlike_menu_t::sort_items_now()
{
    if (data::item_list_t* items = item_list())
        sort_items(*items, standard_sort_mode, io->current_member(), io->get_base_params());
}

bool itemlike_menu_t::wants_sort_row()
{
    // A held Shift key asks for the sort row and leaves the list as it is.
    if (shift_held())
        return true;
    switch (settings.btl_sort_mode) {
    case never_sort:
        return false;
    case not_in_dungeon:
        return !io->in_dungeon();
    case sort_always: {
        const int policy = owned_plugin->auto_sort_policy();
        const bool automatic = (policy == sort_with_modes && !modes.empty()) || policy == sort_every_time;
        if (!automatic || item_list() == nullptr)
            return true;
        sort_items_now();
        return false;
    }
    default:
        return true;
    }
}

void itemlike_menu_t::build()
{
    sort_row_wanted = wants_sort_row();
    open_list(item_text_size, position, owned_plugin->visible_rows(), owned_plugin->list_width(), item_list_style,
              {[this](menu_t& target) { fill(target); }});
}

void itemlike_menu_t::set_choice_limit()
{
    list->grid().SetChoiceInputLimit(owned_plugin->accepts_alternative_choice() ? decide_or_alternative
                                                                                : decide_only);
}

void itemlike_menu_t::fill(menu_t& target)
{
    itemlike_plugin_t& plugin = *owned_plugin;
    set_choice_limit();
    const string_t caption = plugin.caption();
    if (caption.empty())
        target.set_row_text(std::string(plugin.title().view()), title_colour, styled_cell_flags);
    else
        target.set_row_text(std::string(plugin.title().view()), std::string(caption.view()), title_colour);

    const std::string prefix = plugin.command_prefix();
    const bool sort_row = sort_row_wanted && !modes.empty();
    if (sort_row)
        target.add_labeled_row(label(prefix, row_value::sort), "", any::CAny(std::int64_t{row_value::sort}),
                               row_white, command_row_flags);
    const int before = target.row_count();
    plugin.fill(target, *this);
    const bool filled = target.row_count() > before;

    const bool close_row = plugin.has_close_row();
    const bool close_as_text = !io->in_dungeon();
    if (!filled) {
        target.clear_rows();
        const bool prefixed = close_row && close_as_text;
        target.add_labeled_row(label(prefixed ? std::string_view(prefix) : std::string_view(), plugin.empty_text_id()),
                               "", any::CAny(std::int64_t{row_value::empty}), empty_row_colour,
                               prefixed ? empty_row_before_close_flags : empty_row_flags);
        target.grid().SetValuelessDecisionCancels(true);
    }
    if (close_row) {
        const any::CAny close_value(std::int64_t{row_value::close});
        if (close_as_text)
            target.add_labeled_row(label(prefix, row_value::close), "", close_value, row_white, command_row_flags);
        else
            target.set_marker(close_value);
    }

    int row = plugin.initial_row();
    if (row == -1 && sort_row && filled)
        row = 0;
    if (row != -1) {
        target.set_initial_row(row);
        target.set_row(row);
    }
}

void itemlike_menu_t::choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                             bool alternative)
{
    if (!on_choice)
        return;
    // A result may close this menu.
    const std::shared_ptr<node_t> keep = shared_self();
    if (const std::optional<std::int64_t> id = integer_value(value)) {
        if (*id == row_value::close || *id == row_value::empty) {
            core::shell_port().play_sound("se002");
            apply_result(replaced(result::close, owned_plugin->close_result(input)), input);
        } else if (*id == row_value::sort) {
            if (item_list() == nullptr) {
                core::shell_port().play_sound("se003");
                return;
            }
            core::shell_port().play_sound("se001");
            sort_items_now();
            rebuild();
            apply_result(result::nothing, input);
        }
        return;
    }
    if (const command_row_value_t* command = any::any_cast<command_row_value_t>(value)) {
        result_id r = owned_plugin->on_command(command->first, command->second, input, *this, holders);
        if (r >= result::close)
            r = replaced(r, owned_plugin->close_result(input));
        apply_result(r, input);
        return;
    }
    if (const item_row_value_t* row = any::any_cast<item_row_value_t>(value))
        choose_item_row(item, *row, input, alternative);
}

void itemlike_menu_t::choose_item_row(menu2::CMenu2Item* item, const item_row_value_t& row,
                                      const inputter::state_t& input, bool alternative)
{
    if (!row.second || !row.first) {
        if (list)
            list->grid().SetChoiceInputLimit(decide_only);
        core::shell_port().play_sound("se003");
        return;
    }
    // The list's values may be replaced while the row acts.
    const std::shared_ptr<const itemlike_data_t> chosen = row.first;
    const result_id t = on_choice(*this, item, *chosen, input, alternative);
    if (t == result::rebuild && list)
        set_choice_limit();
    const result_id u = t <= result::rebuild ? t : replaced(t, owned_plugin->close_result(input));
    if (!apply_result(u, input) && list)
        list->grid().SetChoiceInputLimit(decide_only);
}

void itemlike_menu_t::cancel(const inputter::state_t& input, bool /*alternative*/)
{
    core::shell_port().play_sound("se002");
    input.fresh_input = false;
    const std::shared_ptr<node_t> keep = shared_self();
    apply_result(replaced(result::close, owned_plugin->close_result(input)), input);
}

void itemlike_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (!value)
        return;
    if (const item_row_value_t* row = any::any_cast<item_row_value_t>(*value)) {
        if (row->first)
            row->first->on_focus(shown);
        return;
    }
    // A command row, or a framework row (sort, empty, close), explains itself in the balloon.
    text_id help = 0;
    if (const command_row_value_t* command = any::any_cast<command_row_value_t>(*value))
        help = command->first;
    else if (const std::optional<std::int64_t> number = integer_value(*value))
        help = text_id(*number);
    if (help != 0 && owned_plugin->wants_balloon() && system->balloon_viewer)
        shown.push_back(system->balloon_viewer->show_text(help));
}

void itemlike_menu_t::on_list_opened(const std::shared_ptr<menu_t>& opened)
{
    if (opened)
        owned_plugin->on_list_opened(*this, *opened);
}

float itemlike_menu_t::sub_menu_x(float left, float width, float offset)
{
    return owned_plugin->sub_menu_x(left, width, offset);
}

void itemlike_menu_t::on_switch_player(std::int32_t /*member*/)
{
    if (owned_plugin->rebuild_on_switch_player())
        rebuild();
    else
        refresh();
}

void itemlike_menu_t::sort_by(text_id mode)
{
    if (organizable)
        organizable->sort_by(mode);
    rebuild();
    if (!list)
        return;
    for (int row = 0; row < list->row_count(); ++row) {
        const any::CAny* value = list->row_data(row);
        if (value && integer_value(*value) == row_value::sort)
            list->highlight_row(row);
    }
}

itemlike_menu_t::choice_t plain_choice()
{
    return [](itemlike_menu_t& menu, menu2::CMenu2Item* item, const itemlike_data_t& row,
              const inputter::state_t& input, bool alternative) { return row.choose(menu, item, input, alternative); };
}

itemlike_menu_t::choice_t closing_choice()
{
    return [](itemlike_menu_t& menu, menu2::CMenu2Item* item, const itemlike_data_t& row,
              const inputter::state_t& input, bool alternative) {
        const result_id result = row.choose(menu, item, input, alternative);
        return result == -1 ? result : result::close_all;
    };
}

bool open_plugin_menu(menu_node_t& node, std::unique_ptr<itemlike_plugin_t> plugin, const inputter::state_t& input)
{
    const bool opened = node.open_child<itemlike_menu_t>(input, std::move(plugin), plain_choice());
    core::shell_port().play_sound(opened ? "se001" : "se003");
    return opened;
}

void add_item_row(widget::menu::menu_t& list, std::shared_ptr<const itemlike_data_t> row)
{
    const string_t name = row->name();
    const string_t count = row->count_text();
    const bool selectable = row->selectable();
    const bool styled = row->styled();
    const D3DCOLOR colour = row->color(selectable);
    list.add_labeled_row(std::string(name.view()), std::string(count.view()),
                         any::CAny::hold(item_row_value_t{std::move(row), selectable}), colour,
                         styled ? styled_cell_flags : 0);
}

void refresh_item_rows(widget::menu::menu_t& list)
{
    for (int row = 0; row < list.row_count(); ++row) {
        const any::CAny* value = list.row_data(row);
        const item_row_value_t* item = value ? any::any_cast<item_row_value_t>(*value) : nullptr;
        if (!item)
            continue;
        list.set_right_text(row, std::string(item->first->count_text().view()));
        if (menu2::CMenu2Item* cell = list.grid().GetItem(0, row))
            menu2::item_data_set_color(*cell, item->first->color(item->second));
    }
}

void refresh_item_rows_behind(const node_t& node)
{
    for (const std::weak_ptr<node_t>& entry : node.path)
        if (const auto menu = std::dynamic_pointer_cast<menu_node_t>(entry.lock()); menu && menu->list)
            refresh_item_rows(*menu->list);
}

void add_command_row(widget::menu::menu_t& list, std::string_view prefix, text_id id, bool enabled)
{
    list.add_labeled_row(label(prefix, id), "", any::CAny::hold(command_row_value_t{id, enabled}),
                         enabled ? row_white : row_grey, command_row_flags);
}

} // namespace orvane::camp
