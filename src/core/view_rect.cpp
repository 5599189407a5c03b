#include "core/view_rect.h"

#include <algorithm>

namespace orvane::core {

view_rect_t& view_rect()
{
    static view_rect_t rect;
    return rect;
}

letterbox_geometry_t compute_letterbox(int screen_width, int screen_height)
{
    const double scale = std::min(screen_width / 1280.0, screen_height / 720.0);
    const auto width = static_cast<std::int32_t>(1280 * scale);
    const auto height = static_cast<std::int32_t>(720 * scale);
    const std::int32_t left = (screen_width - width) / 2;
    const std::int32_t top = (screen_height - height) / 2;
    return {scale, {left, top, left + width, top + height}};
}

double& view_scale()
{
    static double scale = 1.0;
    return scale;
}

void apply_letterbox(int screen_width, int screen_height)
{
    const letterbox_geometry_t letterbox = compute_letterbox(screen_width, screen_height);
    view_rect() = letterbox.rect;
    view_scale() = letterbox.scale;
}

} // namespace orvane::core
