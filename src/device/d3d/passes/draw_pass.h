#pragma once
// The 2D draw pass of an engine core: the back buffer cleared, the core's draw nodes drawn in
// the 1280 × 720 canvas mapped onto the letterboxed view, and the nodes every core owns.
#include "core/core.h"
#include "core/draw_node.h"
#include "core/has_3d.h"
#include "core/suicider.h"
#include "core/view_rect.h"
#include "platform/sys/win_types.h"

namespace orvane::core {

// Clears the bars beside, or above and below, the view to opaque black, after everything else.
class letterbox_t : public draw::node_t, public suicider::node_t {
public:
    // Made for a screen of `screen_width` × `screen_height` unless the view covers it all.
    static std::shared_ptr<letterbox_t> make(const view_rect_t& view, int screen_width, int screen_height);
    letterbox_t(const RECT& first, const RECT& second);
    void draw(graphic::context_t& context) override;

    RECT bars[2];
};

// Resets the world transform once the nodes up to priority 0 are drawn.
class restore_t : public draw::node_t, public suicider::node_t {
public:
    restore_t() : draw::node_t(1, 1.0f) {}
    void draw(graphic::context_t& context) override;
};

// What the 3D render pass calls: the prepare walk with the 2D filter, then each layer (the back
// one draws priorities below 0, the front one the rest).
void prepare_2d_nodes(core_t& core);
void draw_2d_layer(core_t& core, has_3d_t::LAYER layer);

// Makes the device's draw pass the one every core uses.
void install_d3d_draw_port();

} // namespace orvane::core
