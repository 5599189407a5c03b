#include "camp/settings/config_menu.h"

#include "camp/settings/key_config_menu.h"
#include "camp/settings/option_menu.h"
#include "camp/settings/settings_list.h"
#include "camp/system/camp_facility.h"
#include "camp/viewers/balloon_viewer.h"
#include "ui/menu2/item.h"

#include <string>

namespace orvane::camp {

using namespace settings_list;

namespace {

constexpr std::int32_t settings_title = 89;

} // namespace

config_menu_t::config_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : settings_menu_t(std::move(self), system, parent_path)
{
    build();
}

void config_menu_t::build()
{
    open_list(text_size, position, -1, -1, 0, {[this](widget::menu::menu_t& target) { fill(target); }});
}

void config_menu_t::fill(widget::menu::menu_t& target)
{
    target.set_row_text(interface_text(settings_title), title_colour);
    for (const std::int32_t row : {config_row::key_config, config_row::options, config_row::end_camp})
        target.add_text_row(0, interface_text(row), any::CAny(std::int64_t{row}), plain_colour, 0);
    const any::CAny close(std::int64_t{config_row::close});
    if (io->in_dungeon())
        target.set_marker(close);
    else
        target.add_text_row(0, interface_text(config_row::close), close, plain_colour, 0);
}

void config_menu_t::choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                           bool fresh)
{
    switch (row_integer(value).value_or(0)) {
    case config_row::close:
        cancel(input, fresh);
        return;
    case config_row::key_config:
    case config_row::options:
        open_submenu(std::int32_t(value.integer()), item, input);
        return;
    case config_row::end_camp:
        end_camp(input, fresh);
        return;
    default:
        play("se003");
        return;
    }
}

void config_menu_t::open_submenu(std::int32_t row, menu2::CMenu2Item* item, const inputter::state_t& input)
{
    const bool opened =
        row == config_row::options ? open_child<any_config_menu_t>(input) : open_child<key_config_menu_t>(input);
    if (!opened) {
        play("se003");
        return;
    }
    // The row stays marked while its menu is open above this one.
    if (item)
        menu2::item_data_set_highlight(*item);
    play("se001");
}

void config_menu_t::end_camp(const inputter::state_t& input, bool fresh)
{
    if (auto* camp = dynamic_cast<camp_t*>(facility); camp && camp->opened_by_scenario) {
        camp->exit_code = camp_t::exit_end;
        play("se001");
        apply_result(result::close_all, input);
        return;
    }
    // Over a live floor the floor's controller takes the request and the camp closes.
    const result_id result = io->open_manual(input, fresh ? 1 : 0);
    if (result == refused) {
        play("se003");
        return;
    }
    input.fresh_input = false;
    apply_result(result, input);
}

void config_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    const std::int32_t id = value ? row_integer(*value).value_or(0) : 0;
    if (id != 0 && system->balloon_viewer)
        shown.push_back(system->balloon_viewer->show_text(id));
}

} // namespace orvane::camp
