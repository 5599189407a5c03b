#include "scene/puppet/events.h"

#include "core/layer3d_ports.h"
#include "device/sound/sound_cache.h"

namespace orvane::puppet {

namespace {

constexpr std::uint32_t smoke_colour = 0xA0F0F0F0;
// The raised smoke rises a quarter of its size and starts this far into its life.
constexpr float raised_height = 0.25f;
constexpr double raised_start = 0.4;
constexpr double raised_interval = 0.015;

} // namespace

void sound_t::fire(puppet_t*, event_host_t&)
{
    // The handle goes at once; the sound plays to its end on its own.
    play_sound_by_name(name.chars(), volume, 0.0f, nullptr);
}

void callback_t::fire(puppet_t* owner, event_host_t& node)
{
    const event_handler_t& handler = node.handler();
    if (handler && owner)
        handler(*owner, id, value);
}

void smoke_t::fire(puppet_t*, event_host_t& node)
{
    std::unique_ptr<locater_t> locater = node.locater_by_index(point);
    if (!locater)
        return;
    // Smoke made here moves with the overlay's updates.
    core::effect_overlay_scope_t overlay(true);
    const float scale = node.event_scale() * size;
    D3DXVECTOR3 position = locater->position();
    core::effect_port_t& effects = core::effect_port();
    if (!raised) {
        effects.spawn_smoke_puff(position, scale);
        return;
    }
    position.y += raised_height * scale;
    CEffect* smoke = effects.make_smoke(position, scale, smoke_colour, nullptr, raised_interval, 1.0f, 0.0f);
    effects.set_effect_time(smoke, raised_start);
}

} // namespace orvane::puppet
