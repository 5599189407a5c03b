#include "ui/widget/boxes.h"

#include <algorithm>

namespace orvane::widget {

solid_box_t::solid_box_t(const menu2::frect_t& rect, D3DCOLOR colour) : rect_widget_t(rect) { set_colour(colour); }

void solid_box_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    menu2::fill_rect(scope, paint.screen(placed_rect()), menu2::with_opacity(colour(), paint.alpha));
}

gradation_box_t::gradation_box_t(const menu2::frect_t& rect, int direction, D3DCOLOR first, D3DCOLOR second,
                                 double opacity, float band)
    : rect_widget_t(rect), direction_(direction), first_(first), second_(second), band_(band)
{
    set_opacity(opacity);
}

void gradation_box_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    const menu2::frect_t whole = placed_rect();
    const D3DCOLOR inner = menu2::with_opacity(first_, paint.alpha);
    const D3DCOLOR edge = menu2::with_opacity(second_, paint.alpha);
    menu2::frect_t body = whole, band = whole;
    const bool vertical = direction_ == side_top || direction_ == side_bottom;
    const float width = std::min(band_, vertical ? whole.height() : whole.width());
    // Corner colours: top left, top right, bottom left, bottom right.
    D3DCOLOR corners[4] = {inner, inner, inner, inner};
    switch (direction_) {
    case side_top:
        band.bottom = body.top = whole.top + width;
        corners[0] = corners[1] = edge;
        break;
    case side_right:
        band.left = body.right = whole.right - width;
        corners[1] = corners[3] = edge;
        break;
    case side_bottom:
        band.top = body.bottom = whole.bottom - width;
        corners[2] = corners[3] = edge;
        break;
    default:
        band.right = body.left = whole.left + width;
        corners[0] = corners[2] = edge;
        break;
    }
    if (body.width() > 0 && body.height() > 0)
        menu2::fill_rect(scope, paint.screen(body), inner);
    if (width > 0)
        menu2::fill_shaded_rect(scope, paint.screen(band), corners);
}

image_box_t::image_box_t(std::uint32_t image_id, float scale, D3DCOLOR colour, bool snap)
    : image_(find_image(image_id))
{
    set_scale(scale, scale);
    set_colour(colour);
    set_round(snap);
}

image_box_t::image_box_t(std::shared_ptr<D3DTexture> texture, const RECT* source, float scale,
                         D3DCOLOR colour, bool snap)
    : image_(whole_image(std::move(texture)))
{
    if (image_ && source)
        image_.source = {static_cast<float>(source->left), static_cast<float>(source->top),
                         static_cast<float>(source->right), static_cast<float>(source->bottom)};
    set_scale(scale, scale);
    set_colour(colour);
    set_round(snap);
}

void image_box_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    if (!image_)
        return;
    float left = 0, top = 0;
    aligned_origin(width(), height(), left, top);
    menu2::draw_texture(scope, image_.texture->plain_texture(), paint.screen({left, top, left + width(), top + height()}),
                        image_.uv(), menu2::with_opacity(colour(), paint.alpha));
}

} // namespace orvane::widget
