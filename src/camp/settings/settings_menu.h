#pragma once
// The base of the settings menus: each keeps the help balloon shown while it lives and opens its
// list beside the menu it was opened from, at a place fixed when it is made.
#include "camp/system/menu_node.h"

#include <memory>

namespace orvane::camp {

class settings_menu_t : public menu_node_t {
public:
    // Derived menus build their list once their own members exist.
    settings_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    std::shared_ptr<void> balloon_shown;
    list_position_t position;
};

} // namespace orvane::camp
