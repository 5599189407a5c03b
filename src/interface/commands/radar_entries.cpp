// The radar's mode and refresh as the battle asks for them.
#include "battle/layout/rogue_map.h"
#include "interface/commands/interface.h"
#include "interface/hud/cockpit.h"
#include "interface/hud/radar.h"

namespace orvane::Interface {

battle::presentation_command_ptr interface_t::set_radar_mode(std::int32_t mode)
{
    impl->cockpit->set_radar_mode(mode);
    return finished_command();
}

std::int32_t interface_t::radar_mode() const
{
    const std::shared_ptr<radar_t>& radar = impl->cockpit->radar;
    return radar ? radar->mode : 1;
}

void interface_t::refresh_radar()
{
    if (!impl->cockpit->radar)
        return;
    if (ROGUE::CRogueMap* map = impl->radar_floor())
        map->update_radar_map();
}

} // namespace orvane::Interface
