#pragma once
// One companion's small panel: frame, portrait, level and HP in four layers drawn in that order.
// It is built outside the screen, slides into its row when the panels are arranged and slides out
// when removed.
#include "interface/hud/panels/hp_panel.h"

namespace orvane::Interface {

class vl_drawer_t : public movable_widgets_drawer_t, public base_hp_drawer_t {
public:
    static inline const D3DXVECTOR2 start{-300, -100};
    static constexpr float outside_x = -300;

    // The top of a row: row 0 is the DP panel's.
    static constexpr float row_y(int row) { return 52.0f + 26.0f * float(row); }

    // With `show` every widget is made at once.
    vl_drawer_t(std::weak_ptr<vl_drawer_t> self, core::core_t& core, int key, int level, bool show, double hp,
                double max_hp);

    // Frame and portrait made anew.
    void update_face();
    // Label and number made anew with `rebuild` (or when missing); the number shows `level`.
    void update_level(bool rebuild);
    // The HP block made anew with `rebuild` (or when missing), then given the values.
    void update_hp(bool rebuild);
    void update_loss() override { update_hp(false); }
    // Into the row: a panel never placed slides in from the left; its widgets are made anew.
    void place(int row, bool jump);
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<draw::has_children_t> frame_layer;
    std::shared_ptr<widget::image_box_t> frame;
    std::shared_ptr<widget::image_box_t> face;
    std::shared_ptr<draw::has_children_t> face_layer;
    int key;
    std::shared_ptr<widget::image_box_t> level_label;
    std::shared_ptr<widget::image_text_t> level_text;
    std::shared_ptr<draw::has_children_t> level_layer;
    int level;
    std::shared_ptr<draw::has_children_t> hp_layer;
    bool present = true;
    int unit_key;
    int order = -1; // -1 while no unit is bound
    bool order_last = false;
};

} // namespace orvane::Interface
