#include "effect/catalogue/hits/camera_frame.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/runtime/directions.h"

#include <cmath>

namespace efEffect {

D3DXMATRIX camera_frame()
{
    const D3DXVECTOR3 depth(0, 0, 1), up(0, 1, 0);
    D3DXVECTOR3 view = depth, viewUp = up;
    if (const D3DApp* app = D3D_GetApp()) {
        view = app->view_direction;
        viewUp = app->up;
    }
    D3DXMATRIX frame;
    orvane::rotation_between(&frame, &depth, &up, &view, &viewUp);
    return frame;
}

D3DXVECTOR3 on_screen(float angle)
{
    const D3DXMATRIX frame = camera_frame();
    const D3DXVECTOR3 local(std::sin(angle), std::cos(angle), 0.0f);
    D3DXVECTOR3 out;
    D3DXVec3TransformNormal(&out, &local, &frame);
    return out;
}

} // namespace efEffect
