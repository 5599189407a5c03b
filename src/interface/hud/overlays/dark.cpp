#include "interface/hud/overlays/dark.h"

#include "core/core.h"
#include "core/has_3d.h"
#include "foundation/runtime/directions.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

// Each colour channel of `base` scaled by (1 - level), rounded and clamped; alpha kept.
std::uint32_t darkened(std::uint32_t base, double level)
{
    std::uint32_t result = base & 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
        const double channel = double((base >> shift) & 0xFFu);
        const int scaled = std::clamp(int(std::trunc((1.0 - level) * channel + 0.5)), 0, 255);
        result |= std::uint32_t(scaled) << shift;
    }
    return result;
}

bool same_colour(const D3DCOLORVALUE& a, const D3DCOLORVALUE& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

std::shared_ptr<dark_t> dark_t::make(core::core_t& core, float level)
{
    auto made = std::make_shared<dark_t>(core, level);
    core.advancers.add(made);
    suicider::own(core.owned_nodes, made);
    return made;
}

dark_t::dark_t(core::core_t& core, float level) : target(level), core(&core)
{
    light.Type = D3DLIGHT_DIRECTIONAL;
    if (core.layer3d)
        layer = core.layer3d->implement;
}

void dark_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    timer += state.advance_dt;
    step();
}

void dark_t::start_fade_out()
{
    timer = 0;
    state = fading_out;
    // From the level reached, so an overlay ended during its fade-in never darkens further.
    fade_from = level;
}

void dark_t::step()
{
    switch (state) {
    case fading_in:
        if (!on) {
            start_fade_out();
            break;
        }
        if (timer < fade_in_seconds) {
            level = target * timer / fade_in_seconds;
        } else {
            level = target;
            timer = 0;
            state = holding;
        }
        apply();
        return;
    case holding:
        if (on) {
            level = target;
            apply();
            return;
        }
        start_fade_out();
        break;
    case fading_out: break;
    default: leave(); return;
    }
    if (timer < fade_out_seconds) {
        level = fade_from * (1.0 - timer / fade_out_seconds);
    } else {
        level = 0;
        timer = 0;
        state = done;
    }
    apply();
}

void dark_t::leave()
{
    core->advancers.remove(this);
    suicide();
}

void dark_t::apply()
{
    const std::shared_ptr<core::has_3d_implement_t> scene = layer.lock();
    if (!active || !scene)
        return;
    core::SFieldSetting& live = scene->field.live;
    if (level <= 0.0) {
        if (light_slot != -1) {
            live.light_enabled[std::size_t(light_slot)] = 0;
            light_slot = -1;
        }
        live.ambient = scene->field.definition.ambient;
        return;
    }
    if (light_slot == -1)
        light_slot = scene->find_free_light();
    if (light_slot != -1) {
        const graphic::raw_camera_t& camera = live.camera;
        const D3DXVECTOR3 direction = orbit_point(-camera[graphic::raw_camera_t::yaw],
                                                  camera[graphic::raw_camera_t::pitch],
                                                  camera[graphic::raw_camera_t::distance]);
        const float c = -float(level);
        const D3DCOLORVALUE colour{c, c, c, 0.0f};
        const D3DVECTOR& old = light.Direction;
        if (old.x != direction.x || old.y != direction.y || old.z != direction.z ||
            !same_colour(light.Ambient, colour)) {
            light.Direction = direction;
            light.Diffuse = colour;
            light.Ambient = colour;
            scene->set_light(unsigned(light_slot), light);
        }
        live.light_enabled[std::size_t(light_slot)] = 1;
    }
    // The base scaled once, not the current colour compounded frame after frame.
    live.ambient = darkened(scene->field.definition.ambient, level);
}

void dark_t::on_suicide(bool /*teardown*/)
{
    level = 0;
    apply();
    active = false;
}

std::uint32_t dark_t::base_ambient() const
{
    const std::shared_ptr<core::has_3d_implement_t> scene = layer.lock();
    return scene ? scene->field.definition.ambient : 0;
}

} // namespace orvane::Interface
