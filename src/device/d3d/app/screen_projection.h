#pragma once
// World points taken to the screen under the camera the device was last given: the kept view,
// projection and viewport.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

struct D3DScreenProjection {
    D3DXMATRIX view_projection;
    D3DVIEWPORT9 viewport;

    // x and y in pixels, z in the viewport's depth range. Inline: overlays project every
    // vertex of a floor's grid when the camera moves.
    D3DXVECTOR3 project(const D3DXVECTOR3& point) const
    {
        const D3DXMATRIX& m = view_projection;
        const float w = point.x * m._14 + point.y * m._24 + point.z * m._34 + m._44;
        const float x = (point.x * m._11 + point.y * m._21 + point.z * m._31 + m._41) / w;
        const float y = (point.x * m._12 + point.y * m._22 + point.z * m._32 + m._42) / w;
        const float z = (point.x * m._13 + point.y * m._23 + point.z * m._33 + m._43) / w;
        return {float(viewport.X) + (1.0f + x) * 0.5f * float(viewport.Width),
                float(viewport.Y) + (1.0f - y) * 0.5f * float(viewport.Height),
                viewport.MinZ + z * (viewport.MaxZ - viewport.MinZ)};
    }
    // Whether a projected point lies in the viewport's rectangle (left and top included).
    bool on_screen(const D3DXVECTOR3& screen) const
    {
        return float(viewport.X) <= screen.x && screen.x < float(viewport.X + viewport.Width) &&
               float(viewport.Y) <= screen.y && screen.y < float(viewport.Y + viewport.Height);
    }
};

// The projection of the kept camera, or none without an application.
bool D3D_GetScreenProjection(D3DScreenProjection& out);
// The application's camera change counter, 0 without one.
std::uint32_t D3D_CameraChanges();

// The back buffer's size, the screen the game measures pointer positions against; 1280 x 720
// before a device exists.
struct D3DScreenSize {
    int width = 1280, height = 720;
};
D3DScreenSize D3D_ScreenSize();
