#pragma once
// The miasma: a picture over the screen whose opacity rolls toward the level's share from the
// game's configuration (btConfig 53 holds the number of levels, 55, 58, 61 ... their opacities).
// It stays for the rest of the floor once made.
#include "core/advancer.h"
#include "core/suicider.h"
#include "interface/actors/decorations/rolling_value.h"

#include <cstdint>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::widget {
class image_box_t;
}

namespace orvane::Interface {

class miasma_t : public suicider::node_t, public advancer::node_t {
public:
    static constexpr std::uint32_t picture = 1301;
    static constexpr std::int32_t priority = 3;
    static constexpr std::int32_t level_count_config = 53;
    static constexpr std::int32_t first_opacity_config = 55;

    static std::shared_ptr<miasma_t> make(core::core_t& core);
    explicit miasma_t(core::core_t& core);

    // The picture's alpha (0-255) a level asks for; levels past the configured ones, and
    // negative ones, take the last.
    static int level_alpha(int level);

    // Rolls toward the level's alpha, or shows it at once with `jump`.
    void set_level(int level, bool jump);
    void update();
    void advance(const advancer::state_t& state) override;

    rolling_value_t value;
    bool moving = false;
    std::shared_ptr<widget::image_box_t> image;
};

} // namespace orvane::Interface
