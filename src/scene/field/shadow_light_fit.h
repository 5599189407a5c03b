#pragma once
// The light camera of the field's shadow map: the focus body of the camera's frustum inside the
// receiver box, its points carried along the light to where they leave the box, and a
// perspective warp along the light view's y axis fitted to them.
#include "foundation/types/fixed_list.h"
#include "platform/d3dx/d3dx_math.h"

#include <cfloat>
#include <cstddef>

namespace orvane::scene {

struct shadow_box_t {
    D3DXVECTOR3 minimum;
    D3DXVECTOR3 maximum;
};

// The fit runs every frame and allocates nothing.
template <std::size_t N>
using point_list_t = fixed_list_t<D3DXVECTOR3, N>;

// A frustum clipped by a box is a convex body of at most 12 faces and 20 corners; with the points
// where the light leaves the box that is at most 40.
using focus_points_t = point_list_t<64>;

// The corners of the frustum of `view_projection`, clipped to the box, with the points where
// rays from them along `light_direction` leave the box; near duplicates counted once.
focus_points_t ShadowFocusPoints(const D3DXMATRIX& view_projection, const shadow_box_t& box,
                                const D3DXVECTOR3& light_direction);

struct light_camera_t {
    D3DXMATRIX view;
    D3DXMATRIX projection; // the warp times the orthographic fit
};

// Fits the light camera to the focus points of the camera from `eye` toward `look_at`. With no
// points, or the light along the view, the warp is left out and the box itself is fitted.
light_camera_t FitShadowLightCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at,
                                    const D3DXMATRIX& view_projection, const D3DXVECTOR3& light_direction,
                                    const shadow_box_t& box);

} // namespace orvane::scene
