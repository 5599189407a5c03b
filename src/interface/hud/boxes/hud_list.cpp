#include "interface/hud/boxes/hud_list.h"

#include "core/core.h"
#include "ui/widget/list_menu.h"

namespace orvane::Interface {

void show_hud_list(core::core_t& core, const std::shared_ptr<widget::menu::menu_t>& menu,
                   draw::priority_id priority, float depth)
{
    menu->set_priority(priority, depth);
    menu->show();
    core.draws.add(menu);
    core.inputters.add(menu);
}

void retire_hud_list(core::core_t& core, std::shared_ptr<widget::menu::menu_t>& menu)
{
    if (!menu)
        return;
    menu->hide();
    core.graveyard.push_back(std::move(menu));
}

} // namespace orvane::Interface
