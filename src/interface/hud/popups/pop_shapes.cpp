#include "interface/hud/popups/pop_shapes.h"

#include "core/core.h"
#include "core/view_rect.h"
#include "interface/hud/popups/unit_sprite.h"
#include "ui/widget/boxes.h"

#include <algorithm>

namespace orvane::Interface::POP_ANY {

namespace {

constexpr float pop_draw_value = 1.0f;

} // namespace

image_shape_t::image_shape_t(core::core_t& core, std::uint32_t image_id)
    : image(std::make_shared<widget::image_box_t>(image_id))
{
    image->set_priority(pop_priority, pop_draw_value);
    image->set_round(false);
    core.draws.add(image);
}

void image_shape_t::set_position(float x, float y)
{
    image->set_position(x, y);
}

void image_shape_t::set_scale(float s)
{
    image->set_scale(s, s);
}

void image_shape_t::set_alpha(double a)
{
    image->set_opacity(a);
}

sprite_shape_t::sprite_shape_t(std::weak_ptr<sprite_shape_t> self, float base_scale)
    : draw::node_t(pop_priority, pop_draw_value), enable_pre_shared_from_this(std::move(self)), base_scale(base_scale)
{
}

void sprite_shape_t::draw(graphic::context_t& /*context*/)
{
    if (!sprite || (sprite->color >> 24) == 0)
        return;
    sprite->set_visible(true);
    sprite->Draw(true);
    sprite->set_visible(false);
}

void sprite_shape_t::set_position(float x, float y)
{
    if (!sprite)
        return;
    const float scale = float(core::view_scale());
    const core::view_rect_t& origin = core::view_rect();
    sprite->x = scale * x + float(origin.left);
    sprite->y = scale * y + float(origin.top);
    sprite->z = 0;
}

void sprite_shape_t::set_scale(float s)
{
    if (sprite)
        std::fill(std::begin(sprite->scale), std::end(sprite->scale), s * base_scale);
}

void sprite_shape_t::set_alpha(double a)
{
    if (sprite)
        set_alpha_byte(*sprite, clamped_alpha_byte(a * 255 + 0.5));
}

std::shared_ptr<sprite_shape_t> make_sprite_shape(core::core_t& core, const actorinf_t& row)
{
    auto shape = pre_shared::make_pre_shared<sprite_shape_t>(float(core::view_scale()) * row.scale * 0.5f);
    shape->sprite = load_unit_sprite(row.number);
    if (shape->sprite)
        core.draws.add(shape);
    return shape;
}

} // namespace orvane::Interface::POP_ANY
