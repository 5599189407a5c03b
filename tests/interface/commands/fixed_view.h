#pragma once
// A fixed camera and letterbox for projecting world points onto the screen: x across it, the
// floor's depth up it, the floor's points halfway into the depth range; the view scale 2 with
// the picture's top left at (40, 10). The display's values come back when it ends.
#include "core/render_node.h"
#include "core/view_rect.h"

namespace orvane::test {

struct fixed_view_t {
    fixed_view_t() : saved_scale(core::view_scale()), saved_rect(core::view_rect())
    {
        core::view_scale() = 2.0;
        core::view_rect() = {40, 10, 2600, 1450};
        camera.viewport = {0, 0, 2640, 1460, 0.0f, 1.0f};
        camera.view_projection = D3DXMATRIX{};
        camera.view_projection._11 = 0.02f;
        camera.view_projection._32 = 0.04f;
        camera.view_projection._33 = 0.01f;
        camera.view_projection._43 = 0.5f;
        camera.view_projection._44 = 1.0f;
    }
    ~fixed_view_t()
    {
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
    }
    fixed_view_t(const fixed_view_t&) = delete;
    fixed_view_t& operator=(const fixed_view_t&) = delete;

    // A world point on the screen's pixels (x, y) and on the layout, step by step as the
    // display maps it.
    static D3DXVECTOR2 screen_point(const D3DXVECTOR3& world)
    {
        return {(1.0f + world.x * 0.02f) * 0.5f * 2640.0f, (1.0f - world.z * 0.04f) * 0.5f * 1460.0f};
    }
    static D3DXVECTOR2 layout_point(const D3DXVECTOR3& world)
    {
        const D3DXVECTOR2 screen = screen_point(world);
        return {(screen.x - 40.0f) * 0.5f, (screen.y - 10.0f) * 0.5f};
    }

    render::camera_info_t camera;
    double saved_scale;
    core::view_rect_t saved_rect;
};

} // namespace orvane::test
