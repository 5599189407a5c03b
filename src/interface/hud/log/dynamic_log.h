#pragma once
// The battle log's recent lines at the bottom of the screen over a dark band: each line stays
// fresh a while (or while its watched object lives), then rises a line a second, fades past
// line 1 and goes; the log fades in with lines and removes itself when the last has gone.
#include "core/advancer.h"
#include "core/suicider.h"
#include "device/d3d/draw/draw_bone.h"
#include "foundation/text/rc_string.h"
#include "foundation/types/pre_shared.h"

#include <deque>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::widget {
class font_text_t;
class gradation_box_t;
} // namespace orvane::widget

namespace orvane::Interface {

class dynamic_log_t : public suicider::node_t,
                      public advancer::node_t,
                      public draw::has_children_t,
                      public pre_shared::enable_pre_shared_from_this<dynamic_log_t> {
public:
    static constexpr draw::priority_id log_priority = 0x7fff8008;
    static constexpr double freshness = 2.0; // seconds a new line stays
    static constexpr double bottom_line = 5.0;
    static constexpr float line_pitch = 24.0f;
    static constexpr int text_size = 20;
    static constexpr float band_height = 144.0f;
    static constexpr float band_margin = 48.0f; // the band reaches this far above the topmost text

    struct entry_t {
        std::weak_ptr<void> watch; // fresh while it lives
        double life = freshness;
        double line = bottom_line; // the text stands at y = (line - 5) x 24 above the bottom
        std::shared_ptr<widget::font_text_t> text;
    };

    // Registered with the core, which keeps it until it removes itself; it starts transparent.
    dynamic_log_t(std::weak_ptr<dynamic_log_t> self, core::core_t& core);

    // A new bottom line; the others move up a slot and the still fresh ones stay fresh longer.
    void add_entry(const string_t& text, const std::weak_ptr<void>& watch);
    void advance(const advancer::state_t& state) override;

    static float line_y(double line) { return float((line - bottom_line) * line_pitch); }

    std::deque<entry_t> lines; // oldest first
    std::shared_ptr<widget::gradation_box_t> backdrop;
    core::core_t* core;
};

} // namespace orvane::Interface
