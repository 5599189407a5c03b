#include "camp/settings/key_config_menu.h"

#include "camp/settings/kc_targets_menu.h"
#include "camp/settings/settings_list.h"
#include "camp/viewers/balloon_viewer.h"
#include "ui/menu2/item.h"

namespace orvane::camp {

using namespace settings_list;

namespace {

constexpr std::int32_t key_config_title = 83;

} // namespace

std::int32_t kc_device_text(std::int32_t device)
{
    return device == kc_keyboard ? 84 : 85;
}

key_config_base_t::key_config_base_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : settings_menu_t(std::move(self), system, parent_path), keys(&data::key_config())
{
}

key_config_menu_t::key_config_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : key_config_base_t(std::move(self), system, parent_path)
{
    build();
}

void key_config_menu_t::build()
{
    open_list(text_size, position, -1, -1, 0, {[this](widget::menu::menu_t& target) { fill(target); }});
}

void key_config_menu_t::fill(widget::menu::menu_t& target)
{
    target.set_row_text(interface_text(key_config_title), title_colour);
    for (const std::int32_t device : {key_config_row::keyboard, key_config_row::pad})
        target.add_text_row(0, interface_text(kc_device_text(device)), any::CAny(std::int64_t{device}), plain_colour,
                            0);
    const any::CAny back(std::int64_t{key_config_row::back});
    if (io->in_dungeon())
        target.set_marker(back);
    else
        target.add_text_row(0, interface_text(back_text), back, plain_colour, 0);
}

void key_config_menu_t::choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                               bool fresh)
{
    const std::int32_t row = row_integer(value).value_or(key_config_row::back);
    if (row != key_config_row::keyboard && row != key_config_row::pad) {
        cancel(input, fresh);
        return;
    }
    if (!open_child<kc_targets_menu_t>(input, row)) {
        play("se003");
        return;
    }
    if (item)
        menu2::item_data_set_highlight(*item);
    play("se001");
}

void key_config_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (!value || !system->balloon_viewer)
        return;
    const std::optional<std::int32_t> row = row_integer(*value);
    if (row == key_config_row::keyboard || row == key_config_row::pad)
        shown.push_back(system->balloon_viewer->show_text(kc_device_text(*row)));
    else if (!row || row == key_config_row::back)
        shown.push_back(system->balloon_viewer->show_text(back_text));
}

} // namespace orvane::camp
