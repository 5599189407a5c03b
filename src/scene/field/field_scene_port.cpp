#include "scene/field/field_scene_port.h"

#include "scene/field/model.h"

namespace orvane::scene {

void field_scene_port_t::update_models(double dt) { CModel::UpdateAll(dt, nullptr); }

void install_field_scene_port()
{
    static field_scene_port_t port;
    core::install_scene_port(&port);
}

} // namespace orvane::scene
