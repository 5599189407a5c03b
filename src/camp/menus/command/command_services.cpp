#include "camp/menus/command/command_services.h"

#include "adv/scenario/game_start.h"
#include "adv/save/scenario_progress.h"
#include "app/window/window_commands.h"
#include "battle/control/main.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/world/system.h"
#include "core/ports.h"
#include "data/record/game_variables.h"
#include "data/record/scenario_globals.h"
#include "foundation/files/file_find.h"
#include "front/save_load/save_load_menu.h"
#include "script/script_files.h"

namespace orvane::camp {

namespace {

// The script whose label takes the player back to the title after a dungeon.
constexpr char title_script[] = "battle";
constexpr char title_label[] = "return_title";

command_services_t program_services;
command_services_t* installed_services = &program_services;

} // namespace

bool command_services_t::open_load_menu()
{
    return front::open_load_menu(true);
}

bool command_services_t::open_save_menu()
{
    return front::open_save_menu(true, 0);
}

bool command_services_t::scenario_saving_enabled()
{
    return adv::scenario_progress().saveEnabled;
}

adv::dungeon_save_state_t command_services_t::dungeon()
{
    const battle::system_t* system = battle::current_system();
    return {system != nullptr, system != nullptr && system->save_disabled};
}

void command_services_t::save_game(const adv::save_request_t& request)
{
    adv::save_game(request);
}

void command_services_t::save_now()
{
    adv::request_save(true, false, false, dungeon());
}

std::string command_services_t::location_text()
{
    return data::save_location_text();
}

string_t command_services_t::floor_name()
{
    return battle::get_floor_name(data::get_variable(data::var_floor_id));
}

void command_services_t::clear_played_turn_mark()
{
    battle::save_pending = false;
}

void command_services_t::return_to_title()
{
    const std::string path = script::script_file_path(title_script);
    // Without the script the label of the script running now is called.
    const std::string script = find_first_file_any(std::string_view(path), nullptr, nullptr) ? path : std::string();
    if (!adv::CallScriptLabel(script, title_label))
        core::shell_port().post_main_window_message(WM_COMMAND, app::command_restart_script, 0);
}

command_services_t& command_services()
{
    return *installed_services;
}

void install_command_services(command_services_t* services)
{
    installed_services = services ? services : &program_services;
}

} // namespace orvane::camp
