#include "camp/menus/companions/youkon_menu.h"

#include "battle/text/bt_text.h"
#include "camp/menus/companions/distribute_menu.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/companions/member_confirm.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/dynamic_money_viewer.h"
#include "camp/viewers/growth_balloons.h"
#include "camp/viewers/valet_status.h"
#include "core/ports.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"

#include <algorithm>
#include <climits>
#include <string>

namespace orvane::camp {

namespace {

constexpr text_id list_title = 74, list_caption = 220;
constexpr text_id release_question = 224, nothing_to_release = 229;
constexpr int sub_menu_text_size = 25;
// The sub-menu overlaps the list it was opened from by this much.
constexpr int sub_menu_dx = -40;
constexpr std::int32_t all_slots = 4;
constexpr D3DCOLOR distribute_colour = 0xFFFFFF00;

// The youkon status and balloon of the companion as the record holds it.
void show_current_youkon(system_t& system, std::int32_t valet, itemlike_data_t::holders_t& holders)
{
    if (system.balloon_viewer) {
        const std::array<std::int32_t, 4>& slots = data::valet_record(valet).youkon;
        holders.push_back(
            format_valet_status_youkon_total(*system.balloon_viewer, valet, slots.data(), valet_status_kind::youkon));
    }
    holders.push_back(show_youkon_balloon(valet, all_slots, nullptr, 0));
}

} // namespace

youkon_menu_t::plugin_t::plugin_t(system_t& system) : base_valets_menu_t::plugin_t(system)
{
    if (auto* panel = dynamic_cast<dynamic_youkon_viewer_t*>(system.money_viewer.get()))
        pool_column = panel->add_race(std::make_shared<dynamic_youkon_viewer_t::race_id>(
                                          dynamic_youkon_viewer_t::pool_race),
                                      true);
}

void youkon_menu_t::plugin_t::adjust_position(list_position_t& position)
{
    position = centred_list_position(list_width());
}

string_t youkon_menu_t::plugin_t::title()
{
    return battle::get_bt_text(0, list_title);
}

string_t youkon_menu_t::plugin_t::caption()
{
    return battle::get_bt_text(0, list_caption);
}

std::shared_ptr<const itemlike_data_t> youkon_menu_t::plugin_t::make_row(itemlike_menu_t& menu, std::int32_t valet)
{
    return std::make_shared<data_t>(*system, menu.weak_self(), valet);
}

youkon_menu_t::data_t::data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet)
    : base_valets_menu_t::data_t(system, std::move(owner), valet, valet_status_kind::youkon)
{
}

string_t youkon_menu_t::data_t::count_text() const
{
    return string_t(std::string_view(std::to_string(data::valet_youkon(valet, all_slots))));
}

result_id youkon_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* /*item*/,
                                        const inputter::state_t& input, bool /*alternative*/) const
{
    const int cursor = menu.list ? menu.list->grid().GetCursor().row : 0;
    if (!menu.open_child<youkon_sub_menu_t>(input, valet)) {
        core::shell_port().play_sound("se003");
        return -1;
    }
    if (menu.list)
        menu.list->highlight_row(cursor);
    core::shell_port().play_sound("se001");
    return result::nothing;
}

std::unique_ptr<itemlike_data_t> youkon_menu_t::data_t::clone() const
{
    return std::make_unique<data_t>(*system, owner, valet);
}

void youkon_menu_t::data_t::preview(holders_t& holders, balloon_viewer_t* viewer) const
{
    base_valets_menu_t::data_t::preview(holders, viewer);
    show_current_youkon(*system, valet, holders);
}

youkon_sub_menu_t::youkon_sub_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                                     std::int32_t valet)
    : menu_node_t(std::move(self), system, parent_path), valet(valet), position(position_beside_row(sub_menu_dx, 0))
{
    build();
}

void youkon_sub_menu_t::build()
{
    open_list(sub_menu_text_size, position, -1, -1, 0, {[this](widget::menu::menu_t& list) {
                  const auto add = [&list](text_id id, D3DCOLOR colour) {
                      list.add_text_row(0, std::string(battle::get_bt_text(0, id).view()), any::CAny(std::int64_t(id)),
                                        colour, 0);
                  };
                  add(youkon_row::distribute, distribute_colour);
                  add(youkon_row::release, data::valet_youkon(valet, all_slots) > 0 ? row_white : row_grey);
                  add(youkon_row::back, row_white);
              }});
}

void youkon_sub_menu_t::on_cursor(const any::CAny* value, holders_t& holders)
{
    if (!value || value->kind() != any::CAny::kind_int)
        return;
    balloon_viewer_t* const viewer = system->balloon_viewer.get();
    switch (value->integer()) {
    case youkon_row::release: {
        std::array<std::int32_t, 4> negated = data::valet_record(valet).youkon;
        for (std::int32_t& slot : negated)
            slot = -std::max(slot, -INT32_MAX);
        // The pool would take back the companion's total.
        if (auto* youkon_panel = dynamic_cast<dynamic_youkon_viewer_t*>(system->money_viewer.get()))
            holders.push_back(youkon_panel->modify(data::valet_youkon(valet, all_slots)));
        else if (system->money_viewer)
            holders.push_back(system->money_viewer->preview_change(0));
        if (viewer)
            holders.push_back(format_valet_status_with_youkon(*viewer, valet, negated.data(), all_slots, 0));
        break;
    }
    case youkon_row::distribute:
        show_current_youkon(*system, valet, holders);
        break;
    default:
        if (viewer)
            holders.push_back(viewer->show_text(std::int32_t(value->integer())));
        break;
    }
}

void youkon_sub_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                               bool /*fresh*/)
{
    const std::int64_t row = value.kind() == any::CAny::kind_int ? value.integer() : 0;
    switch (row) {
    case youkon_row::back:
        core::shell_port().play_sound("se002");
        apply_result(result::close, input);
        break;
    case youkon_row::release:
        ask_release();
        break;
    case youkon_row::distribute:
        open_distribution(input);
        break;
    default:
        core::shell_port().play_sound("se003");
        break;
    }
}

void youkon_sub_menu_t::open_distribution(const inputter::state_t& input)
{
    const int cursor = list ? list->grid().GetCursor().row : 0;
    if (!open_child<distribute_menu_t>(input, valet)) {
        core::shell_port().play_sound("se003");
        return;
    }
    if (list)
        list->highlight_row(cursor);
    core::shell_port().play_sound("se001");
}

void youkon_sub_menu_t::ask_release()
{
    // The row's preview stays shown while the question or the notice is open.
    auto shown = std::make_shared<holders_t>();
    const any::CAny release_row{std::int64_t(youkon_row::release)};
    on_cursor(&release_row, *shown);
    const std::weak_ptr<node_t> self = weak_self();
    if (data::valet_youkon(valet, all_slots) > 0) {
        if (list)
            list->highlight_row(list->grid().GetCursor().row);
        confirm_for_member(*this, valet, release_question,
                           [self, shown] {
                               if (auto menu = std::dynamic_pointer_cast<youkon_sub_menu_t>(self.lock()))
                                   menu->release();
                           },
                           false);
        return;
    }
    box = message_box_port().notice(*system, battle::get_bt_text(0, nothing_to_release),
                                    [self, shown] {
                                        if (const std::shared_ptr<node_t> menu = self.lock(); menu && menu->owner)
                                            menu->rebuild();
                                    },
                                    0.0f);
    core::shell_port().play_sound("se003");
}

void youkon_sub_menu_t::on_suicide(bool teardown)
{
    menu_node_t::on_suicide(teardown);
    if (!teardown)
        rebuild_opener();
}

void youkon_sub_menu_t::release()
{
    core::shell_port().play_sound("ef098");
    std::int64_t total = 0;
    if (data::valet_record_t* record = data::change_valet(valet)) {
        for (std::size_t slot = 1; slot < record->youkon.size(); ++slot) {
            total += record->youkon[slot];
            record->youkon[slot] = 0;
        }
    }
    if (total != 0)
        data::set_youkon(data::youkon_pool_after(total));
    data::share_valet_youkon(valet);
}

} // namespace orvane::camp
