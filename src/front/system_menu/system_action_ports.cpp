#include "front/system_menu/system_action_ports.h"

#include "adv/save/game_save.h"
#include "adv/scenario/scenario_reset.h"
#include "adv/voice/voices.h"
#include "data/saves/save_store.h"

namespace orvane::front {

namespace {

system_action_ports_t game_ports()
{
    system_action_ports_t ports;
    ports.save_game = [](int command) { return adv::SaveGameData(command, false, 1); };
    ports.load_game = [](int command) { return adv::Script::SetData(0, command, false); };
    ports.current_title = adv::current_save_title;
    ports.restart_scenario = adv::RestartScript;
    ports.refresh_slots = [] { data::list_save_files(nullptr); };
    ports.voice_seconds_left = [] { return adv::GetVoiceTime(nullptr); };
    return ports;
}

} // namespace

system_action_ports_t& system_action_ports()
{
    static system_action_ports_t ports = game_ports();
    return ports;
}

void reset_system_action_ports() { system_action_ports() = game_ports(); }

} // namespace orvane::front
