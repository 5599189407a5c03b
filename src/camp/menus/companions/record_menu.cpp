#include "camp/menus/companions/record_menu.h"

#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/companions/record_lists.h"
#include "camp/settings/settings_list.h"
#include "camp/viewers/balloon_viewer.h"
#include "ui/menu2/item.h"

namespace orvane::camp {

namespace {

// Command lists' text size, style and default size.
constexpr int record_text_size = 20;
constexpr int command_list_style = 0;

} // namespace

record_menu_t::record_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : settings_menu_t(std::move(self), system, parent_path)
{
    build();
}

void record_menu_t::build()
{
    open_list(record_text_size, position, -1, -1, command_list_style,
              {[this](widget::menu::menu_t& target) { fill(target); }});
}

void record_menu_t::fill(widget::menu::menu_t& target)
{
    target.set_row_text(settings_list::interface_text(record_row::heading), settings_list::title_colour);
    for (const std::int32_t row : {record_row::companions, record_row::races, record_row::back})
        target.add_text_row(0, settings_list::interface_text(row), any::CAny(std::int64_t{row}), settings_list::plain_colour, 0);
}

void record_menu_t::choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                           bool fresh)
{
    const std::int32_t row = settings_list::row_integer(value).value_or(0);
    if (row == record_row::back) {
        cancel(input, fresh);
        return;
    }
    if (row != record_row::companions && row != record_row::races) {
        settings_list::play("se003");
        return;
    }
    // The row stays marked while its list is open.
    if (item)
        menu2::item_data_set_highlight(*item);
    open_plugin_menu(*this, std::make_unique<plugin_t>(*system, row == record_row::races), input);
}

void record_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    const std::int32_t id = value ? settings_list::row_integer(*value).value_or(0) : 0;
    if (id != 0 && system->balloon_viewer)
        shown.push_back(system->balloon_viewer->show_text(id));
}

} // namespace orvane::camp
