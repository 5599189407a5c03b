#include "interface/hud/cockpit/cockpit.h"

#include "interface/actors/actor/actor_stage.h"
#include "core/core.h"
#include "interface/hud/popups/exclamation.h"
#include "interface/hud/radar/minimap.h"
#include "interface/hud/radar/radar.h"
#include "interface/hud/overlays/miasma.h"
#include "interface/hud/overlays/poison_rain.h"
#include "interface/hud/popups/satellite.h"
#include "ui/widget/globals.h"

namespace orvane::Interface {

cockpit_t::cockpit_t(actor_stage_t& owner, core::core_t& core) : owner(&owner), core(&core)
{
    widget::frame_style_flag = true;
}

void cockpit_t::satellite(std::int32_t race, const D3DXVECTOR3& position, float value, const string_t& motion,
                          double end, double fade_in, double fade_out)
{
    show_satellite(*core, owner->scene(), race, position, value, motion, end, fade_in, fade_out);
}

void cockpit_t::pop_exclamation(const stratum::cell_pos& cell)
{
    exclamation_t::pop(*core, cell);
}

void cockpit_t::set_radar_mode(std::int32_t mode)
{
    if (!radar) {
        radar = std::make_shared<radar_t>(*owner);
        core->advancers.add(radar);
        core->draws.add(radar);
        minimap = minimap_t::attach(owner->scene());
    }
    radar->set_mode(mode);
}

void cockpit_t::miasma(int level, bool jump)
{
    std::shared_ptr<miasma_t> live = miasma_overlay.lock();
    if (!live) {
        live = miasma_t::make(*core);
        miasma_overlay = live;
    }
    live->set_level(level, jump);
}

void cockpit_t::poison_rain(bool on)
{
    poison_rain_t::switch_rain(*core, on);
}

} // namespace orvane::Interface
