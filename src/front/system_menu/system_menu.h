#pragma once
// The small in-game menu over any mode: save, load, the screen mode, the settings, back to the
// title, quit, back. It heads its group: the save and load menus and the questions opened from
// it join the group and close with it.
#include "front/toplevel/toplevel_menu.h"

namespace orvane::front {

// The entries' item ids; a disabled entry has id 0.
enum system_menu_entry : int {
    system_menu_disabled = 0,
    system_menu_save = 1,
    system_menu_load = 2,
    system_menu_back = 3,
    system_menu_screen_mode = 4,
    system_menu_settings = 5,
    system_menu_title = 6,
    system_menu_quit = 7,
};

class system_menu_t : public toplevel_menu_ex {
public:
    // Which entries are enabled is fixed here, from the system flags and the open menus.
    system_menu_t();

    void on_decide(menu2::CMenu2& menu, bool decided, const menu2::GridT* cell) override;
    bool on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    void refresh_screen_mode_text();
};

// Whether the scripts allow saving and loading now (system flags 1 and 0).
bool saving_allowed();
bool loading_allowed();

bool is_system_menu_open();
// False when one is open already.
bool open_system_menu();
// Refused while a save or load menu is open, and while a question or menu of the group lies
// over an open system menu; an opening is refused while the program closes.
bool can_toggle_system_menu();
// Closes an open system menu with its group, else opens one; true when either happened.
bool toggle_system_menu();

} // namespace orvane::front
