#pragma once
// The scripts' `_SaveMenu` and `_LoadMenu`: the save and load menus opened standalone.
namespace orvane::front {

// Installs the front end's side of the script package's menu bindings.
void install_script_menu_port();

} // namespace orvane::front
