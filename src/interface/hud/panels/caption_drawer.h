#pragma once
// The caption banner at the top centre: a short text over a dark band that fades in while
// something holds it. The newest caption whose holder lives is shown; when none is left the
// banner fades out and its widgets go until the next caption.
#include "foundation/text/rc_string.h"
#include "interface/hud/cockpit/drawers.h"

#include <memory>
#include <vector>

namespace orvane::widget {
class font_text_t;
class gradation_box_t;
} // namespace orvane::widget

namespace orvane::Interface {

class caption_drawer_t : public widgets_drawer_t, public advancer::node_t {
public:
    static constexpr draw::priority_id caption_priority = 0x7fff800e;
    static inline const D3DXVECTOR2 place{640, 50};
    static constexpr double fade_speed = 2.0; // opacity a second

    enum state_t : int { idle = 0, fading_in = 1, showing = 2, fading_out = 3 };

    struct caption_t {
        bool at_once;
        std::weak_ptr<void> holder; // the caption stays while it lives
        string_t text;
    };

    caption_drawer_t(std::weak_ptr<caption_drawer_t> self, core::core_t& core);

    // An empty text is ignored. With `at_once` the banner shows fully at once.
    void push_caption(const string_t& text, bool at_once, const std::weak_ptr<void>& holder);
    // The band and text made when missing, then given the text.
    void show_caption(const string_t& text, bool at_once);
    void advance(const advancer::state_t& state) override;

    std::vector<caption_t> captions;
    int state = idle;
    std::shared_ptr<draw::has_children_t> layer; // its opacity is the banner's fade
    std::shared_ptr<widget::gradation_box_t> bands[2];
    std::shared_ptr<widget::font_text_t> text;
    bool at_once = false;
};

} // namespace orvane::Interface
