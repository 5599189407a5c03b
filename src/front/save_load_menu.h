#pragma once
// The save and load menus: top-level menus in which the player picks a slot. Their family's
// base lets the open list be asked for them; the menus themselves are not built yet, so the
// openers open nothing.
#include "front/toplevel_menu.h"

#include <cstdint>

namespace orvane::front {

class save_load_menu_t : public toplevel_menu_t {
public:
    using toplevel_menu_t::toplevel_menu_t;
};

bool is_save_load_menu_open();
// A save or load menu that is not one of the system menu's group.
bool is_standalone_save_load_menu_open();

// Open the menu outside the system menu (a script, the camp, the scenario); false when one
// opened standalone is open already, or when none could be opened.
bool open_save_menu(bool standalone, std::uint8_t mode);
bool open_load_menu(bool standalone);

} // namespace orvane::front
