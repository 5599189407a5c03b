#pragma once
// The upper right corner: the TP number, rolling to a new value, and the floor number under it.
// Their frames hang to the left of the screen's right edge.
#include "interface/hud/cockpit/drawers.h"
#include "interface/actors/decorations/rolling_value.h"

namespace orvane::widget {
class image_box_t;
class image_text_t;
} // namespace orvane::widget

namespace orvane::Interface {

class tp_drawer_t : public widgets_drawer_t, public advancer::node_t, public has_update_loss_t {
public:
    static constexpr draw::priority_id tp_priority = 0x7fff800d;
    static inline const D3DXVECTOR2 place{1280, 10};

    tp_drawer_t(std::weak_ptr<tp_drawer_t> self, core::core_t& core, int tp, int maximum, bool show);

    // The TP, not above the maximum, rolls to its new value.
    void set_tp(int tp, int maximum);
    void update();
    void update_loss() override { update(); }
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<widget::image_box_t> frame;
    std::shared_ptr<widget::image_text_t> number;
    rolling_value_t value;
};

// A new floor gets a new drawer.
class floor_drawer_t : public widgets_drawer_t {
public:
    static constexpr draw::priority_id floor_priority = 0x7fff800d;
    static inline const D3DXVECTOR2 place{1280, 50};

    floor_drawer_t(std::weak_ptr<floor_drawer_t> self, core::core_t& core, int floor, bool show);

    std::shared_ptr<widget::image_box_t> frame;
    std::shared_ptr<widget::image_text_t> number;
    int floor; // at least 1
};

} // namespace orvane::Interface
