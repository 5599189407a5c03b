#include "effect/toolkit/effect_view.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/registry/effect_hooks.h"
#include "platform/d3dx/d3dx_quaternion.h"

#include <cmath>

EffectView& GetEffectView()
{
    static EffectView view;
    return view;
}

D3DXMATRIX EffectViewFacing()
{
    const EffectView& view = GetEffectView();
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXQUATERNION first, second, third, turn;
    D3DXQuaternionRotationAxis(&first, &up, view.yaw);
    D3DXQuaternionRotationAxis(&second, &view.right, view.pitch);
    D3DXQuaternionRotationAxis(&third, &view.forward, view.roll);
    D3DXQuaternionMultiply(&turn, &first, &second);
    D3DXQuaternionMultiply(&turn, &turn, &third);
    D3DXMATRIX facing;
    D3DXMatrixRotationQuaternion(&facing, &turn);
    return facing;
}

void EffectView::RefreshCamera()
{
    const D3DApp* app = D3D_GetApp();
    if (!app)
        return;
    const D3DXVECTOR3 direction = app->look_at - app->eye;
    distance = D3DXVec3Length(&direction);
    yaw = std::atan2(direction.x, direction.z);
    pitch = std::asin(-direction.y / distance);
    roll = 0;
    forward = direction / distance;
    right = {app->view._11, app->view._21, app->view._31};

    // Where the projection puts the point (1, 1, 1 / P34), scaled to pixels: P11 x half the
    // width for an ordinary perspective.
    const D3DXMATRIX& p = app->projection;
    const float k = 1.0f / p._34;
    pixelScale = (p._11 + p._21 + k * p._31 + p._41) / (p._14 + p._24 + k * p._34 + p._44) *
                 (float(app->viewport.Width) * 0.5f);
    D3DXMatrixMultiply(&viewProj, &app->view, &app->projection);
}

void RefreshEffectView()
{
    EffectView& view = GetEffectView();
    CaptureEffectFog(view.fog);
    if (const D3DApp* app = D3D_GetApp()) {
        const D3DVIEWPORT9& viewport = app->viewport;
        view.halfWidth = float(viewport.Width) * 0.5f;
        view.halfHeight = float(viewport.Height) * 0.5f;
        view.offsetX = float(viewport.X) / view.halfWidth + 1.0f;
        view.offsetY = float(viewport.Y) / view.halfHeight + 1.0f;
    }
    view.RefreshCamera();
    view.valid = 1;
}

namespace orvane::effect {

void install_effect_view()
{
    effect_hooks().refresh_view = RefreshEffectView;
    effect_hooks().mark_view_stale = [] { GetEffectView().valid = 0; };
}

} // namespace orvane::effect
