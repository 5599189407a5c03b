#pragma once
// World points on the 1280 x 720 layout: projected with a frame's camera, then taken back from
// back-buffer pixels by the view's origin and scale. Every HUD element that stands over a place
// of the field (pop-ups, radar, arrow, scope) goes through here.
#include "core/render_node.h"
#include "platform/d3dx/d3dx_math.h"

namespace orvane::Interface {

// The layout's centre, where the screen-wide pictures stand.
inline constexpr float layout_centre_x = 640.0f;
inline constexpr float layout_centre_y = 360.0f;

// A NaN coordinate gives NaN.
D3DXVECTOR2 layout_point(const D3DXVECTOR3& world, const render::camera_info_t& camera);
// With the camera of the frame last drawn.
D3DXVECTOR2 layout_point(const D3DXVECTOR3& world);

} // namespace orvane::Interface
