#include "device/d3d/font/render_bitmap.h"

#include <algorithm>

namespace orvane::d3d {
namespace {

std::shared_ptr<platform::gdiplus::bitmap_t> bitmap;

} // namespace

std::shared_ptr<platform::gdiplus::bitmap_t> get_render_bitmap(int width, int height)
{
    if (!bitmap || bitmap->width() < width || bitmap->height() < height) {
        const int rounded_width = (width + 3) & ~3;
        bitmap = std::make_shared<platform::gdiplus::bitmap_t>(std::max(256, rounded_width + 32),
                                                               std::max(256, height + 32));
    }
    return bitmap;
}

void release_render_bitmap() { bitmap.reset(); }

} // namespace orvane::d3d
