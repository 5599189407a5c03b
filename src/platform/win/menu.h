#pragma once
// Menus: the window's menu bar and popup menus, as trees of items with commands, check marks
// and greyed states, shown with the modal dialogs (platform/win/dialog.h), so a menu can be
// answered from the scripted queue like any dialog: the answer is the command chosen, 0 closes
// the menu without a choice (and is what nobody chooses on a headless display).
//
// Opening a menu sends WM_ENTERMENULOOP (wParam TRUE for a popup menu), WM_INITMENUPOPUP for
// each submenu about to be shown (wParam the submenu, lParam its position), then the choice as
// WM_COMMAND (posted, high word 0) and WM_EXITMENULOOP. The menu bar has no strip of its own
// above the picture: F10 opens it at the window's top-left.
#include "platform/win/messages.h"

#include <memory>
#include <string>
#include <vector>

struct menu_t;
using HMENU = menu_t*;

inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RETURNCMD = 0x0100;
inline constexpr UINT TPM_NOANIMATION = 0x4000;
inline constexpr UINT MENU_ITEM_NOT_FOUND = 0xFFFFFFFF;

struct menu_item_t {
    UINT flags = 0; // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
    UINT command = 0;
    std::string text; // code page 932, with "&" marks and "\t" before a key name
    std::unique_ptr<menu_t> submenu;
};

struct menu_t {
    std::vector<menu_item_t> items;
};

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu with its submenus; a menu attached to the window is detached first.
BOOL DestroyMenu(HMENU menu);
// With MF_POPUP, `item` is the submenu (an HMENU), which the menu then owns.
BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t item, const char* text);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, std::uintptr_t command, const char* text);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The command of the item at the position; MENU_ITEM_NOT_FOUND for a submenu or none.
UINT GetMenuItemID(HMENU menu, int position);
// The previous check state (MF_CHECKED or MF_UNCHECKED), MENU_ITEM_NOT_FOUND without the item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The previous enabled state (MF_ENABLED, MF_GRAYED, MF_DISABLED), -1 without the item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags; MENU_ITEM_NOT_FOUND without it.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Items by command are searched in the submenus too.
std::string menu_item_text(HMENU menu, UINT item, UINT flags);

BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
// The bar is drawn only while it is open, so there is nothing to redraw.
BOOL DrawMenuBar(HWND window);

// Shows the popup menu with its top-left at the client point (centred on it with
// TPM_CENTERALIGN). With TPM_RETURNCMD answers the command chosen (0 for none) and posts
// nothing; otherwise posts WM_COMMAND to the window and answers whether something was chosen.
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND window, void* reserved);

namespace orvane::platform::win {

// Opens the window's menu bar, if it has one (the F10 key of the default window procedure).
void open_menu_bar(HWND window);

} // namespace orvane::platform::win
