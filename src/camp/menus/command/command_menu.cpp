#include "camp/menus/command/command_menu.h"

#include "battle/system/party/active_player.h"
#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/menus/items/belongings_menu.h"
#include "camp/menus/companions/buildup_menu.h"
#include "camp/menus/shop/buy_menu.h"
#include "camp/menus/command/command_services.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/items/lower_menu.h"
#include "camp/menus/companions/record_menu.h"
#include "camp/menus/shop/refine_menu.h"
#include "camp/menus/lists/refusal_notice.h"
#include "camp/menus/shop/sell_menu.h"
#include "camp/menus/skills/shortcut_list.h"
#include "camp/menus/skills/skill_menus.h"
#include "camp/menus/storage/storage_menus.h"
#include "camp/menus/skills/summon_menu.h"
#include "camp/menus/items/target_pickers.h"
#include "camp/menus/companions/youkon_menu.h"
#include "camp/menus/companions/youriki_menu.h"
#include "camp/settings/config_menu.h"
#include "camp/system/camp_facility.h"
#include "camp/system/camp_system.h"
#include "camp/system/facilities.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/money_viewer.h"
#include "camp/viewers/status_panel.h"
#include "core/ports.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/tables/lookups.h"
#include "foundation/types/pre_shared.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <string>

namespace orvane::camp {

namespace {

constexpr int command_text_size = 25;
constexpr list_position_t command_position{70, 133};
constexpr std::int32_t close_command = 58;
// The party switch of the camp's command.
constexpr std::int32_t command_switch_mode = 3;

struct command_entry_t {
    std::int32_t id;
    void (command_menu_t::*run)(const inputter::state_t&);
};

// The commands whose menus are built; any other id refuses with "se003".
constexpr command_entry_t command_table[] = {
    {48, &command_menu_t::belongings},
    {50, &command_menu_t::at_hand},
    {51, &command_menu_t::skills},
    {52, &command_menu_t::devil_skills},
    {54, &command_menu_t::next_member},
    {55, &command_menu_t::load},
    {56, &command_menu_t::save},
    {57, &command_menu_t::ask_return_to_title},
    {65, &command_menu_t::shortcuts},
    {74, &command_menu_t::youkon_list},
    {80, &command_menu_t::repos_skills},
    {81, &command_menu_t::youriki_list},
    {69, &command_menu_t::buildup_list},
    {89, &command_menu_t::settings_menu},
    {100, &command_menu_t::records},
    {close_command, &command_menu_t::close},
    {60, &command_menu_t::shop_goods},
    {61, &command_menu_t::shop_purchases},
    {59, &command_menu_t::refinery},
    {68, &command_menu_t::exchange_goods},
    {62, &command_menu_t::entrust},
    {63, &command_menu_t::withdraw},
    {64, &command_menu_t::deliveries},
    {119, &command_menu_t::summon},
};

command_facilitator_t& command_facility_of(system_t& system)
{
    return dynamic_cast<command_facilitator_t&>(*system.facility_ptr);
}

void play(const char* sound)
{
    core::shell_port().play_sound(sound);
}

} // namespace

command_menu_t::command_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : menu_node_t(std::move(self), system, parent_path), commands(command_facility_of(system))
{
    if (system.facility_ptr->uses_balloon() && system.balloon_viewer)
        balloon_shown = system.balloon_viewer->show();
    build();
}

void command_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (!value || value->kind() != any::CAny::kind_int || value->integer() == 0)
        return;
    if (!system->facility_ptr->uses_balloon() || !system->balloon_viewer)
        return;
    // A disabled command's row holds its negated id; its help is the command's own.
    const std::int64_t id = std::min<std::int64_t>(std::llabs(value->integer()), INT32_MAX);
    shown.push_back(system->balloon_viewer->show_text(std::int32_t(id)));
}

void command_menu_t::build()
{
    open_list(command_text_size, command_position, -1, -1, 0, {[this](widget::menu::menu_t& list) {
                  filling = &list;
                  commands.fill_commands(*io, data::unpack_players().size() >= 2, *this);
                  filling = nullptr;
              }});
}

void command_menu_t::add_command(std::int32_t id, bool enabled, D3DCOLOR colour)
{
    const std::int64_t value = enabled ? id : -std::int64_t(id);
    if (id == close_command && io->in_dungeon()) {
        // In the dungeon the close command is the list's close marker, or nothing.
        if (enabled)
            filling->set_marker(any::CAny(value));
        return;
    }
    filling->add_text_row(0, std::string(battle::get_bt_text(0, id).view()), any::CAny(value),
                          enabled ? colour : command_grey, 0);
}

void command_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                            bool /*fresh*/)
{
    const std::int64_t id = value.kind() == any::CAny::kind_int ? value.integer() : 0;
    if (id <= 0) {
        play("se003");
        refuse(std::int32_t(std::min<std::int64_t>(-id, INT32_MAX)));
        return;
    }
    const auto entry = std::find_if(std::begin(command_table), std::end(command_table),
                                    [id](const command_entry_t& e) { return e.id == id; });
    if (entry == std::end(command_table)) {
        play("se003");
        return;
    }
    (this->*entry->run)(input);
}

void command_menu_t::refuse(std::int32_t id)
{
    box = show_refusal(*system, id);
}

void command_menu_t::belongings(const inputter::state_t& input)
{
    constexpr text_id belongings_title = 48;
    open_plugin_menu(*this, std::make_unique<belongings_menu_t::plugin_t>(*system, belongings_title), input);
}

void command_menu_t::shop_goods(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<sell_menu_t::plugin_t>(*system, currency_money), input);
}

void command_menu_t::exchange_goods(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<sell_menu_t::plugin_t>(*system, currency_kotodama), input);
}

void command_menu_t::shop_purchases(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<buy_menu_t::plugin_t>(*system), input);
}

void command_menu_t::refinery(const inputter::state_t& input)
{
    // Companions whose row sets this bit have the panel underline another statistic.
    constexpr std::uint8_t second_statistic_flag = 0x40;
    auto plugin = std::make_unique<refine_menu_t::plugin_t>(*system);
    auto* panel = dynamic_cast<status_panel_t*>(system->status_viewer.get());
    if (const info::unitinf_t* row = info::find_unitinf(io->current_member()); panel && row)
        plugin->shown_part = panel->show_remarkable(row->spawn_flags & second_statistic_flag ? 3 : 1);
    open_plugin_menu(*this, std::move(plugin), input);
}

void command_menu_t::at_hand(const inputter::state_t& input)
{
    const underfoot_t* record = commands.pending_lists();
    const bool opened = record && open_child<lower_menu_t>(input, *record);
    play(opened ? "se001" : "se003");
}

void command_menu_t::skills(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<skill_menu_t::plugin_t>(*system), input);
}

void command_menu_t::devil_skills(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<devil_menu_t::plugin_t>(*system), input);
}

void command_menu_t::repos_skills(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<repos_menu_t::plugin_t>(*system), input);
}

void command_menu_t::shortcuts(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<shortcuts_menu_t::plugin_t>(*system, 0), input);
}

void command_menu_t::youkon_list(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<youkon_menu_t::plugin_t>(*system), input);
}

void command_menu_t::entrust(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<entrust_menu_t::plugin_t>(*system), input);
}

void command_menu_t::withdraw(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<withdraw_menu_t::plugin_t>(*system), input);
}

void command_menu_t::deliveries(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<delivery_menu_t::plugin_t>(*system), input);
}

void command_menu_t::summon(const inputter::state_t& input)
{
    data::normalize_spoofer();
    auto plugin = std::make_unique<summon2_menu_t::plugin_t>(*system, summon_skill_id, skill_row_of(summon_skill_id));
    open_plugin_menu(*this, std::move(plugin), input);
}

void command_menu_t::youriki_list(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<youriki_menu_t::plugin_t>(*system), input);
}

void command_menu_t::buildup_list(const inputter::state_t& input)
{
    open_plugin_menu(*this, std::make_unique<buildup_menu_t::plugin_t>(*system), input);
}

void command_menu_t::settings_menu(const inputter::state_t& input)
{
    play(open_child<config_menu_t>(input) ? "se001" : "se003");
}

void command_menu_t::records(const inputter::state_t& input)
{
    play(open_child<record_menu_t>(input) ? "se001" : "se003");
}

void command_menu_t::next_member(const inputter::state_t& input)
{
    if (!battle::next_active_player(command_switch_mode).ok) {
        play("se003");
        return;
    }
    input.fresh_input = false;
    play("se001");
}

bool command_menu_t::leave_scenario_camp(std::int32_t exit_code, const inputter::state_t& input)
{
    camp_t* camp = dynamic_cast<camp_t*>(&commands);
    if (!camp || !camp->opened_by_scenario)
        return false;
    camp->exit_code = exit_code;
    play("se001");
    apply_result(result::close_all, input);
    return true;
}

void command_menu_t::open_front_menu(bool opened, const inputter::state_t& input)
{
    if (!opened) {
        play("se003");
        return;
    }
    play("se001");
    input.fresh_input = false;
}

void command_menu_t::load(const inputter::state_t& input)
{
    if (!leave_scenario_camp(camp_t::exit_load, input))
        open_front_menu(command_services().open_load_menu(), input);
}

void command_menu_t::save(const inputter::state_t& input)
{
    command_services_t& services = command_services();
    const bool scenario_allows = services.scenario_saving_enabled();
    const adv::dungeon_save_state_t dungeon = services.dungeon();
    if ((scenario_allows || dungeon.exists) && !dungeon.save_disabled) {
        // A dungeon's save is titled with its location.
        const bool titled = scenario_allows && dungeon.exists;
        services.save_game({"", "", titled ? services.location_text() : std::string(), titled ? "*" : "", 1});
    }
    services.clear_played_turn_mark();
    if (!leave_scenario_camp(camp_t::exit_save, input))
        open_front_menu(command_services().open_save_menu(), input);
}

void command_menu_t::ask_return_to_title(const inputter::state_t& /*input*/)
{
    const std::weak_ptr<command_menu_t> self = std::static_pointer_cast<command_menu_t>(shared_self());
    box = message_box_port().query(*system, battle::get_bt_text(0, 45), battle::get_bt_text(0, 46),
                                   [self](bool yes) {
                                       if (const std::shared_ptr<command_menu_t> menu = self.lock())
                                           menu->on_return_answer(yes);
                                   },
                                   false);
    play(box ? "se001" : "se003");
}

void command_menu_t::on_return_answer(bool yes)
{
    if (!yes)
        return;
    command_services_t& services = command_services();
    if (const adv::dungeon_save_state_t dungeon = services.dungeon(); dungeon.exists && !dungeon.save_disabled) {
        const string_t floor = services.floor_name();
        const std::string location =
            floor.empty() ? std::string(battle::get_bt_text(0, 34).view())
                          : battle::fill_text_template(battle::get_bt_text(0, 156).view(),
                                                       std::array<battle::template_arg_t, 1>{floor.view()});
        services.save_game({"", "", location, "", 0});
    }
    services.clear_played_turn_mark();
    const std::weak_ptr<command_menu_t> self = std::static_pointer_cast<command_menu_t>(shared_self());
    const auto dismissed = [self] { return_title_callback(self); };
    box = message_box_port().notice(*system, battle::get_bt_text(0, 47), dismissed, 0.0f);
    // Without a notice the player's answer still stands.
    if (!box)
        dismissed();
}

void command_menu_t::close(const inputter::state_t& input)
{
    cancel(input, input.fresh_input);
}

void return_title_callback(const std::weak_ptr<command_menu_t>& menu)
{
    if (const std::shared_ptr<command_menu_t> open = menu.lock())
        open->apply_result(result::close_all, inputter::state_t{});
    command_services().return_to_title();
}

void install_command_menu()
{
    command_menu_maker() = [](system_t& system) -> std::shared_ptr<menu_node_t> {
        return pre_shared::make_pre_shared<command_menu_t>(system, node_path_t{});
    };
    shortcut_list_opener() = open_shortcut_list;
    install_summon_menu();
    install_item_pickers();
}

} // namespace orvane::camp
