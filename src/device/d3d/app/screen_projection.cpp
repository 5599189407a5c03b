#include "device/d3d/app/screen_projection.h"

#include "device/d3d/app/d3d_app.h"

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

D3DScreenSize D3D_ScreenSize()
{
    const D3DApp* app = D3D_GetApp();
    if (!app || app->present_params.BackBufferWidth == 0)
        return {};
    return {int(app->present_params.BackBufferWidth), int(app->present_params.BackBufferHeight)};
}
