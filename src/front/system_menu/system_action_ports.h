#pragma once
// What the system actions reach beyond the front end: the save functions, the scenario's
// restart and the voices still playing. The game's own stand in until a test installs others.
#include <functional>
#include <string>

namespace orvane::front {

struct system_action_ports_t {
    // The result codes of the save files (0 done); the command is a save or load command.
    std::function<int(int command)> save_game;
    std::function<int(int command)> load_game;
    // The title a slot written now would show (code page 932).
    std::function<std::string()> current_title;
    std::function<void()> restart_scenario;
    // Reads every slot's header from the save folder again.
    std::function<void()> refresh_slots;
    // The longest remaining time of the playing voices, in seconds.
    std::function<double()> voice_seconds_left;
};

system_action_ports_t& system_action_ports();
// Puts the game's own back.
void reset_system_action_ports();

} // namespace orvane::front
