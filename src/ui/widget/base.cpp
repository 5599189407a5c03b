#include "ui/widget/base.h"

#include "ui/widget/font_text.h"

#include <cmath>

namespace orvane::widget {

menu2::frect_t paint_t::screen(const menu2::frect_t& layout) const
{
    menu2::frect_t r = placement.apply(layout);
    if (snap)
        r = {std::round(r.left), std::round(r.top), std::round(r.right), std::round(r.bottom)};
    return r;
}

void base_t::draw(graphic::context_t& context) { draw_with(menu2::placement_t::of(context), context.alpha); }

void base_t::draw_with(const menu2::placement_t& placement, double parent_alpha)
{
    IDirect3DDevice9* device = menu2::draw_device();
    const double alpha = opacity_ * parent_alpha;
    if (!device || !(alpha > 0))
        return;
    menu2::state_scope_t scope(device);
    scope.begin_2d(round_);
    paint(scope, paint_t{placement, alpha, round_});
}

void base_t::set_position(float x, float y)
{
    if (x_ == x && y_ == y)
        return;
    x_ = x;
    y_ = y;
    ++changes_;
}

void base_t::set_scale(float x, float y)
{
    if (scale_x_ == x && scale_y_ == y)
        return;
    scale_x_ = x;
    scale_y_ = y;
    ++changes_;
}

void base_t::set_opacity(double opacity) { assign(opacity_, opacity); }
void base_t::set_colour(D3DCOLOR colour) { assign(colour_, colour); }
void base_t::set_align(align_t align) { assign(align_, align); }
void base_t::set_round(bool round) { assign(round_, round); }

font_text_t& base_t::as_font_text() { return dynamic_cast<font_text_t&>(*this); }

void base_t::aligned_origin(float width, float height, float& left, float& top) const
{
    left = align_.horizontal < 0 ? x_ : align_.horizontal == 0 ? x_ - width / 2 : x_ - width;
    top = align_.vertical <= 0 ? y_ : align_.vertical == 1 ? y_ - height / 2 : y_ - height;
}

} // namespace orvane::widget
