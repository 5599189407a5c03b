#pragma once
// The mini-map's drawing state, which the 3D layer begins before and ends after each field model
// of the map's groups; the radar's first mode change makes it.
#include "core/layer3d_ports.h"

#include <memory>

namespace orvane::Interface {

class minimap_t : public core::minimap_t {
public:
    // A mini-map that hooks every model of the layer's field and becomes the layer's mini-map;
    // without a layer it hooks nothing.
    static std::shared_ptr<minimap_t> attach(core::has_3d_implement_t* layer);

    // The state is the layer's `drawing` mark alone: nothing is drawn at its begin or end.
    void begin_drawing() override {}
    void end_drawing() override {}
};

} // namespace orvane::Interface
