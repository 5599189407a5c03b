#include "effect/scene/scene_camera.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/registry/effect_hooks.h"
#include "effect/scene/scene_settings.h"
#include "foundation/types/installed_part.h"
#include "platform/d3dx/d3dx_quaternion.h"

namespace {

// The layout the scene was composed for, whatever the window's size.
constexpr float scene_aspect = 1280.0f / 720.0f;
constexpr float scene_near = 1.0f;
constexpr float scene_far = 2000.0f;

constexpr std::array<D3DTRANSFORMSTATETYPE, 3> kept_transforms = {D3DTS_WORLD, D3DTS_VIEW, D3DTS_PROJECTION};

D3DXQUATERNION quaternion_of(const SSceneAngles& angles)
{
    D3DXQUATERNION q;
    D3DXQuaternionRotationYawPitchRoll(&q, angles.yaw, angles.pitch, angles.roll);
    return q;
}

} // namespace

void ApplySceneCamera()
{
    const SSceneCamera& camera = GetSceneCamera();
    const double s = camera.duration == 0 ? 1.0 : camera.time / camera.duration;
    const D3DXQUATERNION from = quaternion_of(camera.fromAngles);
    const D3DXQUATERNION to = quaternion_of(camera.toAngles);
    D3DXQUATERNION q;
    D3DXQuaternionSlerp(&q, &from, &to, float(s));
    D3DXMATRIX m;
    D3DXMatrixRotationQuaternion(&m, &q);
    D3D_SetCamera(D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(m._13, m._23, m._33), D3DXVECTOR3(m._12, m._22, m._32));
}

scene_view_scope::scene_view_scope()
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        for (std::size_t i = 0; i < kept_transforms.size(); ++i)
            saved_[i] = SUCCEEDED(device->GetTransform(kept_transforms[i], &transforms_[i]));
    if (const D3DApp* app = D3D_GetApp()) {
        have_app_ = true;
        eye_ = app->eye;
        look_at_ = app->look_at;
        up_ = app->up;
        fov_ = app->fov;
        aspect_ = app->aspect;
        near_ = app->near_z;
        far_ = app->far_z;
    }
    ApplySceneCamera();
    D3D_SetPerspective(SceneFieldOfView(), scene_aspect, scene_near, scene_far);
    refresh_effect_view_and_lights();
}

scene_view_scope::~scene_view_scope()
{
    for (std::size_t i = 0; i < kept_transforms.size(); ++i)
        if (saved_[i])
            D3D_SetTransform(kept_transforms[i], &transforms_[i]);
    // The effects drawn after the scene read their camera from this record.
    if (D3DApp* app = D3D_GetApp(); app && have_app_) {
        app->eye = eye_;
        app->look_at = look_at_;
        app->up = up_;
        app->fov = fov_;
        app->aspect = aspect_;
        app->near_z = near_;
        app->far_z = far_;
    }
    refresh_effect_view_and_lights();
}

void scene_view_scope::refresh_effect_view_and_lights()
{
    orvane::run_if(effect_hooks().refresh_view);
    orvane::run_if(effect_hooks().apply_lights);
}
