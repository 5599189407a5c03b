#include "core/layer3d_ports.h"

#include "foundation/types/installed_part.h"

namespace orvane::core {
namespace {

port_slot<scene_port_t> scene;
port_slot<effect_port_t> effects;
port_slot<layer3d_device_port_t> device;

} // namespace

field_map_ptr scene_port_t::make_field_map()
{
    return std::make_shared<field_map_t>();
}

void scene_port_t::set_render_hook(field_render_hook_t hook, void* user)
{
    hook_ = hook;
    hook_user_ = user;
}

void scene_port_t::release_render_hook(void* user)
{
    if (hook_user_ == user)
        set_render_hook(nullptr, nullptr);
}

void scene_port_t::draw_field_map(field_map_t& map, const SFieldSetting&, const RECT&)
{
    if (!hook_)
        return;
    for (int stage : field_scene_stages)
        if (!hook_(stage, 0, &map, hook_user_))
            break;
    hook_(field_closing_stage, 0, nullptr, hook_user_);
}

scene_port_t& scene_port() { return scene.get(); }
effect_port_t& effect_port() { return effects.get(); }

void update_effects_masked(double dt, std::uint32_t mask)
{
    effect_mask_scope_t scope(mask);
    effects->update_effects(dt);
}

void step_effects(double dt)
{
    effect_port_t& port = effects.get();
    port.refresh_effect_view();
    port.apply_effect_lights();
    port.update_effects(dt);
    port.mark_effect_view_stale();
}
layer3d_device_port_t& layer3d_device_port() { return device.get(); }

void install_scene_port(scene_port_t* port) { scene.install(port); }
void install_effect_port(effect_port_t* port) { effects.install(port); }
void install_layer3d_device_port(layer3d_device_port_t* port) { device.install(port); }

} // namespace orvane::core
