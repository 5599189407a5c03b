#pragma once
// The visuals of the pop-ups that rise from cells: an image of the image table, or a unit's
// character sprite. A pop-up places, scales and fades its shape in layout space.
#include "core/draw_node.h"
#include "foundation/types/pre_shared.h"
#include "interface/actors/rows/actor_rows.h"
#include "scene/sprite/sprite.h"

#include <cstdint>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::widget {
class image_box_t;
}

namespace orvane::Interface::POP_ANY {

inline constexpr draw::priority_id pop_priority = 0x7fff8006;

class shape_t {
public:
    virtual ~shape_t() = default;
    // A point of the 1280 x 720 layout.
    virtual void set_position(float x, float y) = 0;
    virtual void set_scale(float s) = 0;
    virtual void set_alpha(double a) = 0;
};

// An image box of the image table, drawn unrounded so that the rise moves it smoothly.
class image_shape_t : public shape_t {
public:
    image_shape_t(core::core_t& core, std::uint32_t image_id);

    void set_position(float x, float y) override;
    void set_scale(float s) override;
    void set_alpha(double a) override;

    std::shared_ptr<widget::image_box_t> image;
};

// A unit's character sprite drawn flat over the field. Without a sprite (it did not load) it
// draws nothing and ignores what it is told.
class sprite_shape_t : public draw::node_t,
                       public shape_t,
                       public pre_shared::enable_pre_shared_from_this<sprite_shape_t> {
public:
    sprite_shape_t(std::weak_ptr<sprite_shape_t> self, float base_scale);

    void draw(graphic::context_t& context) override;
    // Layout points become back-buffer pixels here, as the sprite draws in those.
    void set_position(float x, float y) override;
    void set_scale(float s) override;
    // Rounded to the nearest alpha byte.
    void set_alpha(double a) override;

    std::unique_ptr<scene::ISprite> sprite;
    float base_scale;
};

// The sprite of the row's character ("unit\ch<number>"), half the row's scale at the view's
// scale, registered for drawing only when it loaded.
std::shared_ptr<sprite_shape_t> make_sprite_shape(core::core_t& core, const actorinf_t& row);

} // namespace orvane::Interface::POP_ANY
