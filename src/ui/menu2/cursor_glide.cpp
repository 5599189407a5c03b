#include "ui/menu2/cursor_glide.h"

#include "app/cursor/mouse_cursor.h"
#include "ui/menu2/screen_draw.h"

#include <cmath>

namespace orvane::menu2 {

void RequestCursorGlide(float layout_x, float layout_y)
{
    if (!app::mouse_cursor().auto_move)
        return;
    const frect_t client = placement_t::layout().apply({layout_x, layout_y, layout_x, layout_y});
    app::start_cursor_glide(static_cast<int>(std::lround(client.left)), static_cast<int>(std::lround(client.top)));
}

void SetPointerShape(pointer_shape_t shape) { app::request_cursor(static_cast<int>(shape)); }

} // namespace orvane::menu2
