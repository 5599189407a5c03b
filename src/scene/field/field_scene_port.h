#pragma once
// The scene layer behind the engine core's 3D layer: field maps, the render hook of field
// drawing and the models of the fields.
#include "core/layer3d_ports.h"

namespace orvane::scene {

class field_scene_port_t : public core::scene_port_t {
public:
    // A CFieldMap, released through its count.
    core::field_map_ptr make_field_map() override;
    // Also the hook of the fields' shared render state.
    void set_render_hook(core::field_render_hook_t hook, void* user) override;
    void update_models(double dt) override;
    // The whole field frame into the back buffer over the screen rectangle.
    void draw_field_map(core::field_map_t& map, const core::SFieldSetting& live, const RECT& screen) override;
};

// Puts one process-wide port behind the 3D layer.
void install_field_scene_port();

} // namespace orvane::scene
