// The cockpit's fixed status drawers, made when the dungeon opens its HUD.
#include "interface/hud/panels/caption_drawer.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/panels/corner_drawers.h"
#include "interface/hud/panels/mp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"

#include "core/core.h"

namespace orvane::Interface {

void cockpit_t::create_status_drawers(int character, int level, const status_values_t& values,
                                      const status_values_t& maxima, int floor)
{
    // The core keeps a player panel alive on its own: an earlier one leaves it.
    if (pc_drawer) {
        core->advancers.remove(pc_drawer.get());
        pc_drawer->suicide();
    }
    pc_drawer = pre_shared::make_pre_shared<pc_drawer_t>(*core, character, level, true, values.hp, maxima.hp);
    mp_drawer = pre_shared::make_pre_shared<mp_drawer_t>(*core, values.mp, maxima.mp, true);
    tp_drawer = pre_shared::make_pre_shared<tp_drawer_t>(*core, values.tp, maxima.tp, true);
    floor_drawer = pre_shared::make_pre_shared<floor_drawer_t>(*core, floor, true);
    caption_drawer = pre_shared::make_pre_shared<caption_drawer_t>(*core);
}

} // namespace orvane::Interface
