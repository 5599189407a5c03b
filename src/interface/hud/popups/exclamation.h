#pragma once
// The exclamation mark that pops over a cell: squashed flat at first, it springs to full height,
// dips and recovers, stays visible, fades and goes after one second of running game time.
#include "battle/stratum/grid.h"
#include "core/advancer.h"
#include "core/render_node.h"
#include "core/suicider.h"

#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::widget {
class image_box_t;
}

namespace orvane::Interface {

class exclamation_t : public suicider::node_t, public advancer::node_t {
public:
    static constexpr std::uint32_t image_id = 1011;
    static constexpr std::int32_t image_priority = 0x7fff8005;
    static constexpr double lifetime = 1.0;
    static constexpr float lift = 100.0f; // layout pixels above the cell's point

    // Shown at once with "sc701"; the core keeps it until it ends.
    static std::shared_ptr<exclamation_t> pop(core::core_t& core, const stratum::cell_pos& cell);

    exclamation_t(core::core_t& core, const stratum::cell_pos& cell);

    // Places, fades and squashes the image for `e` seconds of its life.
    void update(double e);
    void advance(const advancer::state_t& state) override;

    // Opacity and vertical squash at `e` seconds.
    static double opacity_at(double e);
    static float squash_at(double e);

    std::shared_ptr<widget::image_box_t> image;
    float base_scale = 0.25f;
    stratum::cell_pos cell;
    double elapsed = 0;
    // The camera the cell is projected with: the frame last drawn's.
    const render::camera_info_t* camera;
};

} // namespace orvane::Interface
