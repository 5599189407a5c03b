#pragma once
// The dungeon's and the party's implementations of the script ports.

namespace orvane::script {
class roster_port;
class youkon_port;
class selected_item_port;
class item_list_port;
class floor_port;
class unit_port;
class battle_flow_port;
} // namespace orvane::script

namespace orvane::battle {

script::roster_port& roster_bindings();
script::youkon_port& youkon_bindings();
script::selected_item_port& selected_item_bindings();
script::item_list_port& item_list_bindings();
script::floor_port& floor_bindings();
script::unit_port& unit_bindings();
script::battle_flow_port& battle_flow_bindings();

// Installs every port above into the script package, the dungeon's functions on the script
// globals and the scripts' storage settings. Called once at start-up, before the script state is
// made.
void install_script_ports();

} // namespace orvane::battle
