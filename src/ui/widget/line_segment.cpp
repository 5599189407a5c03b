#include "ui/widget/line_segment.h"

#include "platform/d3dx/d3dx_line.h"

#include <algorithm>

namespace orvane::widget {

line_segment_t::line_segment_t(float ax, float ay, float bx, float by, D3DCOLOR colour, float width, double opacity)
    : ends_{ax, ay, bx, by}, width_(width)
{
    set_colour(colour);
    set_opacity(opacity);
}

line_segment_t::~line_segment_t()
{
    if (line_)
        line_->Release();
}

void line_segment_t::set_ends(float ax, float ay, float bx, float by)
{
    const float ends[4] = {ax, ay, bx, by};
    if (std::equal(ends, ends + 4, ends_))
        return;
    std::copy(ends, ends + 4, ends_);
    touch();
}

void line_segment_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    if (line_ && line_device_ != scope.device()) {
        line_->Release();
        line_ = nullptr;
    }
    if (!line_) {
        if (FAILED(D3DXCreateLine(scope.device(), &line_)))
            return;
        line_device_ = scope.device();
    }
    const menu2::frect_t r = paint.screen({ends_[0] + x(), ends_[1] + y(), ends_[2] + x(), ends_[3] + y()});
    const D3DXVECTOR2 points[2] = {{r.left, r.top}, {r.right, r.bottom}};
    line_->SetWidth(width_ * paint.placement.scale_y);
    line_->Begin();
    line_->Draw(points, 2, menu2::with_opacity(colour(), paint.alpha));
    line_->End();
}

} // namespace orvane::widget
