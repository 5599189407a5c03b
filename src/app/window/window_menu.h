#pragma once
// The window menu: the menu bar of windowed mode, the popup menu of full screen (opened by
// touching the top edge with the pointer), and the state of their items each time a submenu
// opens.
#include "platform/win/menu.h"

namespace orvane::app {

// The menu bar, attached in windowed mode only; built by load_main_menu.
extern HMENU main_menu;
// The full-screen popup menu's first submenu; none until the pointer first reaches the top.
extern HMENU popup_menu;

// A new copy of the window menu (File, Display, Game, Help) with the Help menu's links fitted.
HMENU load_main_menu();
// Deletes the links the Help menu does not offer and names the others.
void fill_link_menu(HMENU menu);

// WM_MOUSEMOVE in full screen: the pointer at or above the top edge with no button held opens
// the popup menu (built once), unless a disguise of another kind than 1 is active.
void popup_menu_at_top_edge(HWND window, LPARAM position, bool buttons_held);
// Command 41041: the popup menu at the pointer, in dialog mode.
void open_popup_menu(HWND window);
void destroy_popup_menu();

// WM_INITMENUPOPUP: texts, check marks and enabled states of the opened submenu's items.
void update_menu_state(HMENU opened);

// Back to no menus at all (for tests).
void reset_window_menu();

} // namespace orvane::app
