#include "camp/settings/option_menu.h"

#include "camp/settings/option_store.h"
#include "camp/settings/settings_list.h"
#include "camp/settings/sort_mode_help.h"
#include "camp/viewers/balloon_viewer.h"
#include "foundation/settings/dword_settings.h"
#include "foundation/settings/settings.h"
#include "foundation/settings/sort_mode_texts.h"
#include "platform/text/cp932.h"

#include <string>

namespace orvane::camp {

using namespace settings_list;

namespace {

constexpr int dungeon_rows = 8;
constexpr int town_rows = 9;
constexpr int list_width = 350;
constexpr std::int32_t options_title = 88;
constexpr D3DCOLOR heading_colour = 0xFF8CFF8C;
constexpr std::uint32_t heading_flags = 26;
// Rows of alignment -1: the label in the second cell, left-aligned.
constexpr int label_cell = -1;

struct switch_row_t {
    std::int32_t row;
    dword_setting_t setting;
};
constexpr switch_row_t switch_rows[] = {
    {option_row::skip, dword_setting("BtlSkipEnable")},
    {option_row::text, dword_setting("BtlTextVisible")},
    {option_row::exclamation, dword_setting("BtlExclamation")},
};

constexpr dword_setting_t sort_setting = dword_setting("BtlSortMode");

std::uint32_t mode_of_row(std::int32_t row)
{
    return std::uint32_t(-(std::int64_t(row) + 1));
}

std::string mode_name(std::uint32_t mode)
{
    return platform::text::utf8_to_cp932(sort_mode_names[mode]);
}

} // namespace

any_config_menu_t::any_config_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : settings_menu_t(std::move(self), system, parent_path)
{
    build();
}

std::string any_config_menu_t::format_option_label(std::string_view text, bool marked, bool radio)
{
    std::string label = radio ? "{00}" : "";
    label += "{00} ";
    label += text;
    if (marked)
        label += radio ? "`{00}{20}" : "`{20}";
    return label;
}

void any_config_menu_t::build()
{
    const bool dungeon = io->in_dungeon();
    open_list(text_size, position, dungeon ? dungeon_rows : town_rows, list_width, 0,
              {[this, dungeon](widget::menu::menu_t& target) { fill(target, dungeon); }});
    if (!settings_subscription) {
        const std::weak_ptr<node_t> alive = weak_self();
        settings_subscription = system->add_settings_listener([this, alive] {
            if (!alive.expired())
                rebuild();
        });
    }
}

void any_config_menu_t::fill(widget::menu::menu_t& target, bool dungeon)
{
    target.set_row_text(interface_text(options_title), title_colour);
    for (const switch_row_t& option : switch_rows)
        target.add_text_row(label_cell,
                            format_option_label(interface_text(option.row), settings.*option.setting.value != 0, false),
                            any::CAny(std::int64_t{option.row}), plain_colour, 0);
    target.add_text_row(label_cell, format_option_label(interface_text(option_row::sort_heading), false, false),
                        any::CAny(), heading_colour, heading_flags);
    for (std::uint32_t mode = 0; mode < sort_mode_names.size(); ++mode)
        target.add_text_row(label_cell, format_option_label(mode_name(mode), settings.btl_sort_mode == mode, true),
                            any::CAny(std::int64_t{option_row::sort_mode_row(mode)}), plain_colour, 0);
    const any::CAny close(std::int64_t{option_row::close});
    if (dungeon)
        target.set_marker(close);
    else
        target.add_text_row(label_cell, format_option_label(interface_text(option_row::close), false, false), close,
                            plain_colour, 0);
}

void any_config_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                               bool /*fresh*/)
{
    const std::int32_t row = row_integer(value).value_or(0);
    if (row < 0) {
        choose_sort_mode(mode_of_row(row));
        return;
    }
    if (row == option_row::close) {
        settings_subscription.reset();
        play("se002");
        input.fresh_input = false;
        suicide();
        return;
    }
    const settings_t defaults;
    for (const switch_row_t& option : switch_rows) {
        if (option.row == row) {
            toggle_option(option.setting.name, settings.*option.setting.value, defaults.*option.setting.value);
            return;
        }
    }
    play("se003");
}

void any_config_menu_t::choose_sort_mode(std::uint32_t mode)
{
    // No row carries another mode; start-up would read one back as the default.
    if (mode > last_btl_sort_mode) {
        play("se003");
        return;
    }
    settings.btl_sort_mode = mode;
    store_option(sort_setting.name, mode, settings_t{}.*sort_setting.value);
    rebuild();
    play("se001");
}

void any_config_menu_t::toggle_option(const char* name, std::uint32_t& live, std::uint32_t default_value)
{
    live = live == 0 ? 1 : 0;
    store_option(name, live, default_value);
    rebuild();
    play("se001");
}

void any_config_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    const std::int32_t row = value ? row_integer(*value).value_or(0) : 0;
    if (row == 0 || !system->balloon_viewer)
        return;
    balloon_viewer_t& balloon = *system->balloon_viewer;
    if (row > 0) {
        shown.push_back(balloon.show_text(row));
        return;
    }
    const std::uint32_t mode = mode_of_row(row);
    const std::string heading = mode < sort_mode_names.size() ? mode_name(mode) : std::string();
    const string_t body(platform::text::utf8_to_cp932(sort_mode_help_body(mode)));
    shown.push_back(balloon.show_texts(string_t(heading), body, false, false));
}

} // namespace orvane::camp
