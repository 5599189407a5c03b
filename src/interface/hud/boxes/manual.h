#pragma once
// The dungeon's help screen: the operation guide shown at once over the floor until the player
// presses a decide or cancel input (or F2 again); then the opener's continuation runs.
#include "core/draw_node.h"
#include "interface/hud/boxes/click_wait.h"
#include "interface/hud/boxes/manual_draw.h"

namespace orvane::Interface {

class manual_t : public click_wait_t {
public:
    // The guide as a node of the core's draw container, which holds it weakly.
    class drawer_t : public manual_draw_t, public draw::node_t {
    public:
        static constexpr draw::priority_id drawer_priority = 0x7fff800f;
        static constexpr float drawer_depth = 1.0f;

        drawer_t();
        void draw(graphic::context_t& context) override;
    };

    // Never ends by time; keeps its drawer.
    manual_t(std::weak_ptr<manual_t> self, core::core_t& core, const std::function<void()>& on_end);

    bool decide_pressed() const override;

    std::shared_ptr<drawer_t> drawer;
};

} // namespace orvane::Interface
