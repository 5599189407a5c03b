#pragma once
// The scene layer behind the engine core's 3D layer: it advances the models of the fields.
#include "core/layer3d_ports.h"

namespace orvane::scene {

class field_scene_port_t : public core::scene_port_t {
public:
    void update_models(double dt) override;
};

// Puts one process-wide port behind the 3D layer.
void install_field_scene_port();

} // namespace orvane::scene
