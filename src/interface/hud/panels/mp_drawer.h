#pragma once
// The player's MP: a row of pips zig-zagging between two lines, filled up to the MP, with the
// number rolling beside them; a spent or gained pip flashes.
#include "interface/hud/cockpit/drawers.h"
#include "interface/actors/decorations/rolling_value.h"

#include <vector>

namespace orvane::widget {
class image_box_t;
class image_text_t;
} // namespace orvane::widget

namespace orvane::Interface {

class mp_drawer_t : public widgets_drawer_t, public has_update_loss_t, public advancer::node_t {
public:
    static constexpr draw::priority_id mp_priority = 0x7fff800c;
    static inline const D3DXVECTOR2 place{280, 10};
    static constexpr std::uint32_t filled_pip = 1004;
    static constexpr std::uint32_t empty_pip = 1003;

    // A pip swelling to four times its size while it fades out; it removes itself at the end.
    class flasher_t : public advancer::node_t, public suicider::node_t {
    public:
        explicit flasher_t(std::shared_ptr<widget::image_box_t> image) : image(std::move(image)) {}
        void advance(const advancer::state_t& state) override;

        double elapsed = 0;
        double duration = 0.75;
        std::shared_ptr<widget::image_box_t> image;
    };

    // The pip's place in the drawer: 11 apart, every other one a line lower.
    static D3DXVECTOR2 pip_position(int pip)
    {
        return {109.0f + 11.0f * float(pip), 9.0f + 12.0f * float(pip % 2)};
    }

    mp_drawer_t(std::weak_ptr<mp_drawer_t> self, core::core_t& core, int mp, int maximum, bool show);

    // The pips are made anew only when the MP or the maximum changes.
    void set_mp(int mp, int maximum, bool jump);
    void update_pips();
    void update_loss() override;
    void advance(const advancer::state_t& state) override;
    // Flashes the pip over the drawer; the flasher lives in the core.
    std::weak_ptr<flasher_t> mp_flash(int pip, core::core_t& core);

    std::shared_ptr<widget::image_box_t> frame;
    std::vector<std::shared_ptr<widget::image_box_t>> pips;
    int mp = 0;
    int max_mp = 0;
    std::shared_ptr<widget::image_text_t> number;
    rolling_value_t value;
};

} // namespace orvane::Interface
