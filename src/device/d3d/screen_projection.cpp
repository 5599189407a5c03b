#include "device/d3d/screen_projection.h"

#include "device/d3d/d3d_app.h"

D3DXVECTOR3 D3DScreenProjection::project(const D3DXVECTOR3& point) const
{
    D3DXVECTOR4 clip;
    D3DXVec3Transform(&clip, &point, &view_projection);
    const float x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
    return {float(viewport.X) + (1.0f + x) * 0.5f * float(viewport.Width),
            float(viewport.Y) + (1.0f - y) * 0.5f * float(viewport.Height),
            viewport.MinZ + z * (viewport.MaxZ - viewport.MinZ)};
}

bool D3DScreenProjection::on_screen(const D3DXVECTOR3& screen) const
{
    return float(viewport.X) <= screen.x && screen.x < float(viewport.X + viewport.Width) &&
           float(viewport.Y) <= screen.y && screen.y < float(viewport.Y + viewport.Height);
}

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
