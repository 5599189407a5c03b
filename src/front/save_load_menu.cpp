#include "front/save_load_menu.h"

#include <algorithm>

namespace orvane::front {

namespace {

bool any_save_load_menu(bool standalone_only)
{
    const auto& list = open_toplevel_menus();
    return std::any_of(list.begin(), list.end(), [standalone_only](const auto& entry) {
        return dynamic_cast<save_load_menu_t*>(entry.get()) != nullptr && !(standalone_only && entry->grouped());
    });
}

} // namespace

bool is_save_load_menu_open() { return any_save_load_menu(false); }

bool is_standalone_save_load_menu_open() { return any_save_load_menu(true); }

bool open_save_menu(bool /*standalone*/, std::uint8_t /*mode*/)
{
    return false;
}

bool open_load_menu(bool /*standalone*/)
{
    return false;
}

} // namespace orvane::front
