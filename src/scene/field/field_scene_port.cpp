#include "scene/field/field_scene_port.h"

#include "scene/field/field_frame.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

namespace orvane::scene {

core::field_map_ptr field_scene_port_t::make_field_map()
{
    return core::field_map_ptr(new CFieldMap, [](core::field_map_t* map) { static_cast<CFieldMap*>(map)->Release(); });
}

void field_scene_port_t::set_render_hook(core::field_render_hook_t hook, void* user)
{
    scene_port_t::set_render_hook(hook, user);
    SFieldRenderState& state = field_render_state();
    state.render_hook = hook;
    state.hook_user = user;
}

void field_scene_port_t::draw_field_map(core::field_map_t& map, const core::SFieldSetting& live, const RECT& screen)
{
    DrawFieldMap(nullptr, &live, &screen, static_cast<CFieldMap*>(&map));
}

void field_scene_port_t::update_models(double dt) { CModel::UpdateAll(dt, nullptr); }

void install_field_scene_port()
{
    static field_scene_port_t port;
    core::install_scene_port(&port);
}

} // namespace orvane::scene
