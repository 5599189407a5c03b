#pragma once
// The player's status panel in the upper left corner: frame, portrait, level, HP number and
// gauge.
#include "interface/hud/panels/hp_panel.h"

namespace orvane::Interface {

class pc_drawer_t : public movable_widgets_drawer_t, public base_hp_drawer_t {
public:
    static inline const D3DXVECTOR2 home{0, 10};

    // With `show` the portrait, level and HP are shown at once.
    pc_drawer_t(std::weak_ptr<pc_drawer_t> self, core::core_t& core, int character, int level, bool show, double hp,
                double max_hp);

    // The portrait of `character` made anew.
    void reload_face();
    void update_level();
    // The maximum, the gauge's range and colour and the block's opacity.
    void update_hp();
    void update_loss() override { update_hp(); }
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<widget::image_box_t> frame;
    std::shared_ptr<widget::image_box_t> face;
    std::shared_ptr<draw::has_children_t> face_layer;
    int character;
    std::shared_ptr<widget::image_box_t> level_label;
    std::shared_ptr<widget::image_text_t> level_text;
    int level;
};

} // namespace orvane::Interface
