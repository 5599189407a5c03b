#pragma once
// The 3D frame of a core with a 3D layer: camera and environment states, the render nodes in
// their passes interleaved with the visual-effect groups, the blob shadows, and the core's two
// 2D layers at fixed points.
#include "core/has_3d.h"
#include "core/render_node.h"

#include <functional>

namespace orvane::core {

using prepare_callback_t = std::function<void()>;
using layer_callback_t = std::function<void(has_3d_t::LAYER)>;

// Draws the layer's frame; `prepare` readies the 2D nodes, `layers` draws one 2D layer.
void render_3d_pass(has_3d_implement_t& layer, const prepare_callback_t& prepare, const layer_callback_t& layers);

// The camera of the frame in progress, as render nodes are given it.
const render::camera_info_t& camera_info();

// Makes the device the 3D layers' device side.
void install_d3d_layer3d_port();

} // namespace orvane::core
