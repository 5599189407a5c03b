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

D3DXMATRIX D3DScreenProjection::world_to_screen() const
{
    const float half_width = 0.5f * float(viewport.Width), half_height = 0.5f * float(viewport.Height);
    const D3DXMATRIX to_viewport(half_width, 0, 0, 0, 0, -half_height, 0, 0, 0, 0, viewport.MaxZ - viewport.MinZ, 0,
                                 float(viewport.X) + half_width, float(viewport.Y) + half_height, viewport.MinZ, 1);
    return view_projection * to_viewport;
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
