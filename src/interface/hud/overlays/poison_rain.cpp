#include "interface/hud/overlays/poison_rain.h"

#include "core/core.h"
#include "core/layer3d_ports.h"

namespace orvane::Interface {

namespace {

std::weak_ptr<poison_rain_t>& the_rain()
{
    static std::weak_ptr<poison_rain_t> rain;
    return rain;
}

} // namespace

void poison_rain_t::switch_rain(core::core_t& core, bool on)
{
    const std::shared_ptr<poison_rain_t> live = the_rain().lock();
    if (live) {
        if (!on)
            live->suicide();
        return;
    }
    if (!on)
        return;
    auto made = std::make_shared<poison_rain_t>(core);
    suicider::own(core.owned_nodes, made);
    the_rain() = made;
}

poison_rain_t::poison_rain_t(core::core_t& /*core*/)
{
    core::effect_port().start_ambient_scene(scene_kind, 1.0f, 1.0f, 1.0, D3DXVECTOR3(0, 0, 0), 0.0);
}

void poison_rain_t::on_suicide(bool /*teardown*/)
{
    core::effect_port().stop_ambient_scene();
}

std::shared_ptr<poison_rain_t> live_poison_rain()
{
    return the_rain().lock();
}

} // namespace orvane::Interface
