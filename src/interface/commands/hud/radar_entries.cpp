// The radar's mode and refresh as the battle asks for them, and the map's reveal.
#include "battle/layout/rogue_map.h"
#include "battle/stratum/floor_holder.h"
#include "battle/stratum/stratum.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/radar/radar.h"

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

namespace {

// Reveals the map, or takes the reveal back unless `keep`, when the bit differs from the one
// applied last; the radar's map is redrawn either way then.
void apply_reveal(implement_t& owner, bool reveal, bool keep, bool& applied)
{
    if (reveal == applied)
        return;
    applied = reveal;
    stratum::stratum_t* floor = owner.floors ? owner.floors->floor() : nullptr;
    if (!floor)
        return;
    if (reveal)
        floor->reveal_map();
    else if (!keep)
        floor->conceal_map();
    else if (ROGUE::CRogueMap* map = owner.radar_floor())
        map->update_radar_map();
}

void apply_detect_reveal(implement_t& owner, bool keep)
{
    apply_reveal(owner, owner.markers.detection & 1, keep, owner.applied_detect_reveal);
}

} // namespace

void interface_t::refresh_radar_markers(bool keep)
{
    apply_detect_reveal(*impl, keep);
}

battle::presentation_command_ptr interface_t::update_radar(bool keep)
{
    return callback([owner = impl_raw, keep] {
        owner->actors.for_each([owner](actor_t& actor) { actor.marker.update(*owner); });
        apply_detect_reveal(*owner, keep);
    });
}

void interface_t::refresh_radar_reveal(bool reveal)
{
    apply_reveal(*impl, reveal, false, impl->applied_dungeon_reveal);
}

} // namespace orvane::Interface
