#pragma once
// World points taken to the screen under the camera the device was last given: the kept view,
// projection and viewport.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

struct D3DScreenProjection {
    D3DXMATRIX view_projection;
    D3DVIEWPORT9 viewport;

    // x and y in pixels, z in the viewport's depth range.
    D3DXVECTOR3 project(const D3DXVECTOR3& point) const;
    // Whether a projected point lies in the viewport's rectangle (left and top included).
    bool on_screen(const D3DXVECTOR3& screen) const;
};

// The projection of the kept camera, or none without an application.
bool D3D_GetScreenProjection(D3DScreenProjection& out);
// The application's camera change counter, 0 without one.
std::uint32_t D3D_CameraChanges();
