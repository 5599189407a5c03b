#include "interface/hud/cockpit/drawers.h"

#include "core/core.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "interface/actors/actor/node_start.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

// One axis of a glide: by min(|d|, sqrt|d| x seconds x 50) toward the destination.
double glide_axis(double from, double to, double seconds)
{
    const double distance = to - from;
    const double step = std::min(std::fabs(distance), std::sqrt(std::fabs(distance)) * seconds * 50.0);
    return from + std::copysign(step, distance);
}

} // namespace

widgets_drawer_t::widgets_drawer_t(std::weak_ptr<widgets_drawer_t> self, core::core_t& core, draw::priority_id priority)
    : has_children_t(priority, 0.0f), enable_pre_shared_from_this(self)
{
    core.draws.add(std::shared_ptr<widgets_drawer_t>(self));
}

movable_widgets_drawer_t::movable_widgets_drawer_t(std::weak_ptr<movable_widgets_drawer_t> self, core::core_t& core,
                                                   const D3DXVECTOR2& home)
    : widgets_drawer_t(self, core, drawer_priority), position(home), core_(core)
{
    transform = graphic::make_translation_matrix(home.x, home.y);
    const std::shared_ptr<movable_widgets_drawer_t> kept(self);
    start_node(core, kept);
}

void movable_widgets_drawer_t::move(const D3DXVECTOR2& to, bool jump, bool vanish)
{
    if (jump) {
        position = to;
        transform = graphic::make_translation_matrix(to.x, to.y);
        if (vanish)
            motion = std::make_unique<motion_t>(motion_t{to.x, to.y, to.x, to.y, true});
        else
            motion.reset();
        return;
    }
    if (to.x == position.x && to.y == position.y && !vanish)
        return;
    if (motion) {
        motion->to_x = to.x;
        motion->to_y = to.y;
        motion->vanish = vanish;
    } else {
        motion = std::make_unique<motion_t>(motion_t{position.x, position.y, to.x, to.y, vanish});
    }
    position = to;
}

void movable_widgets_drawer_t::advance(const advancer::state_t& state)
{
    if (!state.running || !motion)
        return;
    motion_t& m = *motion;
    if (std::hypot(m.to_x - m.from_x, m.to_y - m.from_y) > 1.0) {
        const int old_x = int(m.from_x);
        const int old_y = int(m.from_y);
        m.from_x = glide_axis(m.from_x, m.to_x, state.advance_dt);
        m.from_y = glide_axis(m.from_y, m.to_y, state.advance_dt);
        if (int(m.from_x) != old_x || int(m.from_y) != old_y)
            transform = graphic::make_translation_matrix(float(m.from_x), float(m.from_y));
        return;
    }
    arrive();
}

void movable_widgets_drawer_t::arrive()
{
    transform = graphic::make_translation_matrix(float(motion->to_x), float(motion->to_y));
    const bool vanish = motion->vanish;
    motion.reset();
    if (vanish && owner) {
        core_.advancers.remove(this);
        suicide();
    }
}

} // namespace orvane::Interface
