#include "platform/gdiplus/bitmap.h"

#include <algorithm>

namespace orvane::platform::gdiplus {

bitmap_t::bitmap_t(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, rgb565_black)
{
}

void bitmap_t::fill(const rect_i& rect, std::uint16_t colour)
{
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.width, width_);
    const int bottom = std::min(rect.y + rect.height, height_);
    for (int y = top; y < bottom; ++y)
        std::fill(row(y) + left, row(y) + std::max(left, right), colour);
}

} // namespace orvane::platform::gdiplus
