#pragma once
// The DP panel under the player's: up to three stacked bars of three segments each, the bar in
// use in front at full size and the full ones peeking out behind it, with the percentage.
#include "interface/hud/cockpit/drawers.h"
#include "interface/actors/decorations/rolling_value.h"

#include <array>
#include <cstdint>

namespace orvane::widget {
class image_box_t;
class image_gauge_t;
class image_text_t;
} // namespace orvane::widget

namespace orvane::Interface {

class dp_drawer_t : public movable_widgets_drawer_t, public has_update_loss_t {
public:
    static inline const D3DXVECTOR2 home{0, 50};
    static inline const D3DXVECTOR2 outside{-300, 50};
    static inline const D3DXVECTOR2 bar_base{65, 16};
    // The btConfig integer entry of the percentage's base.
    static constexpr std::int32_t percent_base_entry = 42;
    static constexpr double hide_delay = 0.1;

    dp_drawer_t(std::weak_ptr<dp_drawer_t> self, core::core_t& core, double loss_alpha);

    // The value clamped to the maximum; the bars follow when the number shown changes.
    void set_value(int value, bool jump);
    // Into its place, to stay.
    void show(bool jump);
    // Out of the screen, removing itself there.
    void hide(bool jump);
    // The bars stacked for the value shown, their opacity and the percentage.
    void update();
    void update_loss() override { update(); }
    void advance(const advancer::state_t& state) override;

    rolling_value_t value;
    int maximum;
    int per_bar;
    int percent_base;
    std::shared_ptr<widget::image_box_t> frame;
    std::array<std::shared_ptr<widget::image_box_t>, 3> bars;
    std::array<std::shared_ptr<widget::image_gauge_t>, 9> segments;
    std::shared_ptr<widget::image_text_t> percent_text;
    double hide_timer = 0; // negative while the panel stays

private:
    void layout_row(int row, const D3DXVECTOR2& offset, float scale);
};

} // namespace orvane::Interface
