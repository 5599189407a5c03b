#include "camp/settings/settings_menu.h"

#include "camp/viewers/balloon_viewer.h"

namespace orvane::camp {

settings_menu_t::settings_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : menu_node_t(std::move(self), system, parent_path)
{
    if (system.balloon_viewer)
        balloon_shown = system.balloon_viewer->show();
    position = default_sub_menu_position();
}

} // namespace orvane::camp
