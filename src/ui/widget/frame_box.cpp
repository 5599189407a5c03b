#include "ui/widget/frame_box.h"

#include "ui/menu2/balloon.h"
#include "ui/widget/globals.h"

#include <algorithm>
#include <cmath>

namespace orvane::widget {

frame_box_t::frame_box_t(const menu2::frect_t& rect) : rect_widget_t(rect), appearance_(frame_style_flag) {}

void frame_box_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    const menu2::frect_t screen = paint.screen(placed_rect());
    appearance_.SetOuterRect(screen);
    appearance_.opacity = paint.alpha;
    appearance_.LayoutAndDraw(scope, screen);
}

balloon_box_t::balloon_box_t(const menu2::frect_t& rect) : rect_widget_t(rect) {}

void balloon_box_t::set_bokeh(bool on)
{
    if (!assign(bokeh_, on))
        return;
    if (!on)
        holder_.reset();
}

void balloon_box_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    const double a = std::min(1.0, paint.alpha);
    // The rectangle is the content, as a balloon's inner box is: the skin frames it from outside,
    // so text at the rectangle's edge stays inside the frame.
    const menu2::frect_t content = placed_rect();
    constexpr float border = menu2::CBalloon::border;
    const menu2::frect_t screen =
        paint.screen({content.left - border, content.top - border, content.right + border, content.bottom + border});
    if (bokeh_) {
        const auto whole = [](float v) { return static_cast<LONG>(std::lround(v)); };
        const RECT area{whole(screen.left), whole(screen.top), whole(screen.right), whole(screen.bottom)};
        menu2::DrawBokeh(holder_, area, static_cast<float>(2 * a));
    }
    appearance_.colour = (static_cast<D3DCOLOR>(255 * a) << 24) | 0xFFFFFF;
    appearance_.LayoutAndDraw(scope, screen);
}

} // namespace orvane::widget
