#include "platform/win/menu.h"

#include "platform/win/dialog.h"
#include "platform/win/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

namespace {

constexpr UINT unusable = MF_GRAYED | MF_DISABLED;
// What Esc, the cross mark and a quit answer: no command has it.
constexpr int closed_by_cancel = -1;

struct attached_menu_t {
    HWND window = nullptr;
    HMENU menu = nullptr;
};

attached_menu_t& attached()
{
    static attached_menu_t bar;
    return bar;
}

// The item at a position, or the first with the command in the menu or, depth first, its submenus.
menu_item_t* find_item(HMENU menu, UINT item, UINT flags)
{
    if (!menu)
        return nullptr;
    if (flags & MF_BYPOSITION)
        return item < menu->items.size() ? &menu->items[item] : nullptr;
    for (auto& entry : menu->items) {
        if (!(entry.flags & (MF_POPUP | MF_SEPARATOR)) && entry.command == item)
            return &entry;
        if (entry.submenu)
            if (menu_item_t* inner = find_item(entry.submenu.get(), item, flags))
                return inner;
    }
    return nullptr;
}

// Chosen only when the item and every submenu on the way to it can be used.
bool can_choose(HMENU menu, UINT command)
{
    for (const auto& entry : menu->items) {
        if (entry.flags & unusable)
            continue;
        if (entry.submenu) {
            if (can_choose(entry.submenu.get(), command))
                return true;
        } else if (!(entry.flags & MF_SEPARATOR) && entry.command == command) {
            return true;
        }
    }
    return false;
}

void announce_submenus(HWND window, HMENU menu)
{
    for (std::size_t position = 0; position < menu->items.size(); ++position) {
        const auto& entry = menu->items[position];
        if (!entry.submenu)
            continue;
        SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(entry.submenu.get()),
                    MAKELPARAM(static_cast<int>(position), 0));
        announce_submenus(window, entry.submenu.get());
    }
}

void draw_rows(orvane::platform::win::dialog_frame_t& frame, HMENU menu)
{
    for (const auto& entry : menu->items) {
        const bool enabled = !(entry.flags & unusable);
        if (entry.flags & MF_SEPARATOR) {
            frame.separator();
        } else if (entry.submenu) {
            if (frame.begin_submenu(entry.text, enabled)) {
                draw_rows(frame, entry.submenu.get());
                frame.end_submenu();
            }
        } else if (frame.menu_item(static_cast<int>(entry.command), entry.text, entry.flags & MF_CHECKED, enabled)) {
            frame.end(static_cast<int>(entry.command));
        }
    }
}

// The menu loop: announced, shown, the choice checked against the menu as it stands after it.
UINT run_menu(HWND window, HMENU menu, POINT corner, bool popup)
{
    SendMessage(window, WM_ENTERMENULOOP, popup ? TRUE : FALSE, 0);
    if (popup)
        SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    announce_submenus(window, menu);

    orvane::platform::win::dialog_t shown;
    shown.title = popup ? "popup menu" : "menu bar";
    shown.default_command = 0;
    shown.cancel_command = closed_by_cancel;
    shown.position = corner;
    shown.body = [menu](orvane::platform::win::dialog_frame_t& frame) {
        draw_rows(frame, menu);
        if (frame.button(closed_by_cancel, "\x81\x7e")) // the cross mark closes it, as Esc does
            frame.end(closed_by_cancel);
    };
    const int result = orvane::platform::win::run_modal_dialog(window, shown);
    SendMessage(window, WM_EXITMENULOOP, popup ? TRUE : FALSE, 0);
    const UINT command = static_cast<UINT>(result);
    return result > 0 && can_choose(menu, command) ? command : 0;
}

} // namespace

HMENU CreateMenu() { return new menu_t; }

HMENU CreatePopupMenu() { return new menu_t; }

BOOL DestroyMenu(HMENU menu)
{
    if (!menu)
        return FALSE;
    if (attached().menu == menu)
        attached() = {};
    delete menu;
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t item, const char* text)
{
    if (!menu)
        return FALSE;
    menu_item_t entry;
    entry.flags = flags;
    entry.text = text ? text : "";
    if (flags & MF_POPUP)
        entry.submenu.reset(reinterpret_cast<HMENU>(item));
    else
        entry.command = static_cast<UINT>(item);
    menu->items.push_back(std::move(entry));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags)
{
    if (!menu)
        return FALSE;
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size())
            return FALSE;
        menu->items.erase(menu->items.begin() + item);
        return TRUE;
    }
    auto& items = menu->items;
    const auto found = std::find_if(items.begin(), items.end(), [item](const menu_item_t& entry) {
        return !(entry.flags & (MF_POPUP | MF_SEPARATOR)) && entry.command == item;
    });
    if (found != items.end()) {
        items.erase(found);
        return TRUE;
    }
    for (auto& entry : items)
        if (entry.submenu && DeleteMenu(entry.submenu.get(), item, flags))
            return TRUE;
    return FALSE;
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, std::uintptr_t command, const char* text)
{
    menu_item_t* entry = find_item(menu, item, flags);
    if (!entry || (flags & MF_POPUP))
        return FALSE;
    entry->flags = flags & ~MF_BYPOSITION;
    entry->command = static_cast<UINT>(command);
    entry->text = text ? text : "";
    entry->submenu.reset();
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return nullptr;
    return menu->items[static_cast<std::size_t>(position)].submenu.get();
}

int GetMenuItemCount(HMENU menu) { return menu ? static_cast<int>(menu->items.size()) : -1; }

UINT GetMenuItemID(HMENU menu, int position)
{
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return MENU_ITEM_NOT_FOUND;
    const auto& entry = menu->items[static_cast<std::size_t>(position)];
    return entry.submenu ? MENU_ITEM_NOT_FOUND : entry.command;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    menu_item_t* entry = find_item(menu, item, flags);
    if (!entry)
        return MENU_ITEM_NOT_FOUND;
    const DWORD previous = entry->flags & MF_CHECKED;
    entry->flags = (entry->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    menu_item_t* entry = find_item(menu, item, flags);
    if (!entry)
        return -1;
    const BOOL previous = static_cast<BOOL>(entry->flags & unusable);
    entry->flags = (entry->flags & ~unusable) | (flags & unusable);
    return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    const menu_item_t* entry = find_item(menu, item, flags);
    return entry ? entry->flags : MENU_ITEM_NOT_FOUND;
}

std::string menu_item_text(HMENU menu, UINT item, UINT flags)
{
    const menu_item_t* entry = find_item(menu, item, flags);
    return entry ? entry->text : std::string();
}

BOOL SetMenu(HWND window, HMENU menu)
{
    attached() = attached_menu_t{window, menu};
    return TRUE;
}

HMENU GetMenu(HWND window) { return attached().window == window ? attached().menu : nullptr; }

BOOL DrawMenuBar(HWND window) { return window ? TRUE : FALSE; }

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND window, void*)
{
    if (!menu)
        return FALSE;
    // The menu's size is known only once drawn; centring shifts it by a typical half width.
    constexpr LONG half_width = 80;
    const POINT corner{(flags & TPM_CENTERALIGN) ? std::max(0, x - half_width) : x, y};
    const UINT command = run_menu(window, menu, corner, true);
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    if (command != 0)
        PostMessage(window, WM_COMMAND, command, 0);
    return command != 0;
}

namespace orvane::platform::win {

void open_menu_bar(HWND window)
{
    HMENU menu = GetMenu(window);
    if (!menu)
        return;
    if (const UINT command = run_menu(window, menu, POINT{0, 0}, false))
        PostMessage(window, WM_COMMAND, command, 0);
}

} // namespace orvane::platform::win
