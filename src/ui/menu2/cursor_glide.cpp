#include "ui/menu2/cursor_glide.h"

#include "app/mouse_cursor.h"
#include "core/view_rect.h"

#include <cmath>

namespace orvane::menu2 {
namespace {

constexpr float layout_width = 1280;
constexpr float layout_height = 720;

} // namespace

void RequestCursorGlide(float layout_x, float layout_y)
{
    if (!app::mouse_cursor().auto_move)
        return;
    // The layout maps onto the letterboxed view; before start-up has set one it is the client.
    const core::view_rect_t& view = core::view_rect();
    float x = layout_x, y = layout_y;
    if (view.right > view.left && view.bottom > view.top) {
        x = view.left + layout_x * static_cast<float>(view.right - view.left) / layout_width;
        y = view.top + layout_y * static_cast<float>(view.bottom - view.top) / layout_height;
    }
    app::start_cursor_glide(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void SetPointerShape(pointer_shape_t shape) { app::request_cursor(static_cast<int>(shape)); }

} // namespace orvane::menu2
