#include "device/d3d/screen_projection.h"

#include "device/d3d/d3d_app.h"

bool D3D_GetScreenProjection(D3DScreenProjection& out)
{
    const D3DApp* app = D3D_GetApp();
    if (!app)
        return false;
    D3DXMatrixMultiply(&out.view_projection, &app->view, &app->projection);
    out.viewport = app->viewport;
    return true;
}

std::uint32_t D3D_CameraChanges()
{
    const D3DApp* app = D3D_GetApp();
    return app ? app->camera_changes : 0;
}
