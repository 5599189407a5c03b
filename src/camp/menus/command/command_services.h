#pragma once
// What the command menu's load, save and return-to-title commands ask of the parts around the
// camp: the front end's save and load menus, the save layer, the open dungeon and the scripts.
// The program's own answers by default; tests install recording ones.
#include "adv/save/game_save.h"
#include "adv/save/save_request.h"
#include "foundation/text/rc_string.h"

namespace orvane::camp {

class command_services_t {
public:
    virtual ~command_services_t() = default;

    // The stand-alone menus; false when one is open already.
    virtual bool open_load_menu();
    virtual bool open_save_menu();
    // Whether the scenario lets the player save (its saveEnabled flag).
    virtual bool scenario_saving_enabled();
    // The open dungeon, and whether its floor forbids saving.
    virtual adv::dungeon_save_state_t dungeon();
    virtual void save_game(const adv::save_request_t& request);
    // Writes the automatic save now, as the dungeon or, without one, the scenario allows.
    virtual void save_now();
    // The location text the save layer keeps for the dungeon's saves.
    virtual std::string location_text();
    // The name of the floor played now; empty when it has none.
    virtual string_t floor_name();
    // Forgets that a dungeon turn was played since the last save.
    virtual void clear_played_turn_mark();
    // Calls the label "return_title" of the script "battle" (or of the script running when
    // there is none); without either, or when the call fails, the main window restarts the
    // scripts from the title.
    virtual void return_to_title();
};

command_services_t& command_services();
// Null puts the program's own back.
void install_command_services(command_services_t* services);

} // namespace orvane::camp
