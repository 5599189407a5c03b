#include "ui/widget/gauges.h"

#include <algorithm>
#include <cmath>

namespace orvane::widget {

double gauge_range_t::fraction() const
{
    const double span = maximum - minimum;
    if (!(span > 0))
        return 0;
    return std::clamp((value - minimum) / span, 0.0, 1.0);
}

menu2::frect_t gauge_part(const menu2::frect_t& rect, int direction, double fraction)
{
    const auto f = static_cast<float>(fraction);
    menu2::frect_t part = rect;
    switch (direction) {
    case side_top:
        part.top = rect.bottom - rect.height() * f;
        break;
    case side_right:
        part.right = rect.left + rect.width() * f;
        break;
    case side_bottom:
        part.bottom = rect.top + rect.height() * f;
        break;
    default:
        part.left = rect.right - rect.width() * f;
        break;
    }
    return part;
}

void gauge_t::set_range(double minimum, double maximum)
{
    assign(range_.minimum, minimum);
    assign(range_.maximum, maximum);
}

void gauge_t::set_value(double value) { assign(range_.value, value); }

solid_gauge_t::solid_gauge_t(const menu2::frect_t& rect, int direction, D3DCOLOR colour, double opacity)
    : gauge_t(direction), rect_(rect)
{
    set_colour(colour);
    set_opacity(opacity);
}

void solid_gauge_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    const double fraction = range().fraction();
    if (fraction <= 0)
        return;
    const menu2::frect_t rect{rect_.left + x(), rect_.top + y(), rect_.right + x(), rect_.bottom + y()};
    menu2::fill_rect(scope, paint.screen(gauge_part(rect, direction(), fraction)),
                     menu2::with_opacity(colour(), paint.alpha));
}

image_gauge_t::image_gauge_t(std::uint32_t image_id, int direction, float x, float y, float scale, double opacity)
    : gauge_t(direction), image_(find_image(image_id))
{
    set_position(x, y);
    set_scale(scale, scale);
    set_opacity(opacity);
}

void image_gauge_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    const double fraction = range().fraction();
    if (!image_ || fraction <= 0)
        return;
    const float w = image_.source.width() * scale_x(), h = image_.source.height() * scale_y();
    float left = 0, top = 0;
    aligned_origin(w, h, left, top);
    const menu2::frect_t whole{left, top, left + w, top + h};
    const menu2::frect_t part = gauge_part(whole, direction(), fraction);
    // The same share of the image as of the box, so the image is cut, not squeezed.
    const menu2::frect_t share{(part.left - whole.left) / w, (part.top - whole.top) / h,
                               (part.right - whole.left) / w, (part.bottom - whole.top) / h};
    menu2::draw_texture(scope, image_.texture->plain_texture(), paint.screen(part), image_.uv(share),
                        menu2::with_opacity(colour(), paint.alpha));
}

} // namespace orvane::widget
