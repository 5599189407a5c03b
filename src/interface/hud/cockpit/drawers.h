#pragma once
// Status drawers: 2D draw nodes that own widgets and draw them as their children relative to
// their own place; the movable ones glide to a new home and may remove themselves on arrival.
#include "core/advancer.h"
#include "core/suicider.h"
#include "device/d3d/draw/draw_bone.h"
#include "foundation/types/pre_shared.h"
#include "platform/d3dx/d3dx_math.h"

#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

// Registers itself in the core's draw container when built; its creator keeps it alive.
class widgets_drawer_t : public draw::has_children_t, public pre_shared::enable_pre_shared_from_this<widgets_drawer_t> {
public:
    widgets_drawer_t(std::weak_ptr<widgets_drawer_t> self, core::core_t& core, draw::priority_id priority);
};

class movable_widgets_drawer_t : public widgets_drawer_t, public advancer::node_t, public suicider::node_t {
public:
    static constexpr draw::priority_id drawer_priority = 0x7fff800d;

    struct motion_t {
        double from_x, from_y; // the point reached so far
        double to_x, to_y;
        bool vanish; // the drawer removes itself on arrival
    };

    // Kept alive by the core until it removes itself.
    movable_widgets_drawer_t(std::weak_ptr<movable_widgets_drawer_t> self, core::core_t& core,
                             const D3DXVECTOR2& home);

    // To a new home: at once with `jump`, else gliding (a running glide turns from where it is);
    // with `vanish` the drawer removes itself on arrival.
    void move(const D3DXVECTOR2& to, bool jump, bool vanish);
    void advance(const advancer::state_t& state) override;

    std::unique_ptr<motion_t> motion;
    D3DXVECTOR2 position;

private:
    void arrive();

    core::core_t& core_;
};

// Through this the loss overlay's fade reaches every drawer: it writes `loss_alpha`, then asks
// the drawer to apply it with its current values.
class has_update_loss_t {
public:
    virtual ~has_update_loss_t() = default;
    virtual void update_loss() = 0;

    double loss_alpha = 1.0;
};

} // namespace orvane::Interface
