#include "interface/hud/cockpit/layout_projection.h"

#include "core/view_rect.h"
#include "device/d3d/passes/render_pass_3d.h"

namespace orvane::Interface {

D3DXVECTOR2 layout_point(const D3DXVECTOR3& world, const render::camera_info_t& camera)
{
    D3DXVECTOR3 projected;
    D3DXVec3Project(&projected, &world, &camera.viewport, nullptr, nullptr, &camera.view_projection);
    const float k = 1.0f / float(core::view_scale());
    const core::view_rect_t& origin = core::view_rect();
    return {(projected.x - float(origin.left)) * k, (projected.y - float(origin.top)) * k};
}

D3DXVECTOR2 layout_point(const D3DXVECTOR3& world)
{
    return layout_point(world, core::camera_info());
}

} // namespace orvane::Interface
