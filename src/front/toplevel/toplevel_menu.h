#pragma once
// The top-level menus: modal grid menus the game draws over whatever mode runs (system menu,
// save and load menus, message boxes). The open list owns them, newest at the front. While any
// lives, they share one caller object, whose birth and death the hooks hear of, and one host
// process.
#include "front/toplevel/toplevel_host.h"

#include <deque>
#include <memory>

namespace orvane::menu2 {
class CMenu2;
struct GridT;
} // namespace orvane::menu2

namespace orvane::front {

class toplevel_menu_t : public std::enable_shared_from_this<toplevel_menu_t> {
public:
    // Lives while any top-level menu holds it.
    struct caller_t {
        caller_t();
        ~caller_t();
        caller_t(const caller_t&) = delete;
        caller_t& operator=(const caller_t&) = delete;
        // A menu was closed by force, or a load, restart or quit was confirmed.
        bool forced = false;
    };

    explicit toplevel_menu_t(bool grouped);
    virtual ~toplevel_menu_t();
    toplevel_menu_t(const toplevel_menu_t&) = delete;
    toplevel_menu_t& operator=(const toplevel_menu_t&) = delete;

    // Takes the menu out of the open list; it dies there unless someone holds it.
    virtual void close(bool forced);
    // The grid menu's decision (false: cancel); the cell is null when nothing is selected.
    virtual void on_decide(menu2::CMenu2& menu, bool decided, const menu2::GridT* cell) = 0;

    bool grouped() const { return grouped_; }
    menu2::CMenu2& menu() { return *menu_; }

protected:
    // Declared in the order of construction; they are released in reverse: the widget, then
    // the host, then the caller object.
    std::shared_ptr<caller_t> caller_;
    bool grouped_;
    std::shared_ptr<toplevel_t> host_;
    std::shared_ptr<menu2::CMenu2> menu_;
    bool forced_ = false;
};

// A top-level menu that also handles window messages and the per-frame update.
class toplevel_menu_ex : public toplevel_menu_t {
public:
    explicit toplevel_menu_ex(bool grouped);
    ~toplevel_menu_ex() override;

    // False: handled, stop.
    virtual bool on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;

private:
    std::unique_ptr<toplevel_registration_t> registration_;
};

using toplevel_menu_list_t = std::deque<std::shared_ptr<toplevel_menu_t>>;
toplevel_menu_list_t& open_toplevel_menus();

// Opens the menu (front of the list); a null pointer is not pushed.
void push_toplevel_menu(std::shared_ptr<toplevel_menu_t> menu);
// Closes the grouped menus one by one; true when one was closed.
bool close_toplevel_group(bool forced);
// Closes every menu by force, front first.
void close_all_toplevel_menus();
void mark_toplevel_caller_forced();
// The live caller object, if any.
std::shared_ptr<toplevel_menu_t::caller_t> live_toplevel_caller();

bool is_grouped_menu_open();

// The first open menu of that type (front first) for which `accept` holds; null when none.
template <class Menu, class Accept>
std::shared_ptr<Menu> find_open_menu(Accept accept)
{
    for (const auto& entry : open_toplevel_menus())
        if (auto menu = std::dynamic_pointer_cast<Menu>(entry); menu && accept(*menu))
            return menu;
    return nullptr;
}
template <class Menu>
bool is_menu_open()
{
    return find_open_menu<Menu>([](const Menu&) { return true; }) != nullptr;
}

// Drop the pending keyboard (WM_KEYDOWN..WM_UNICHAR) or mouse-button and wheel
// (WM_LBUTTONDOWN..WM_MOUSEHWHEEL) messages; the quit request and mouse moves stay queued.
void flush_key_messages();
void flush_mouse_messages();

} // namespace orvane::front
