#include "effect/toolkit/camera_work.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/registry/effect_hooks.h"
#include "effect/toolkit/effect_view.h"

namespace {

// Slots of the key's floats the view is made of.
constexpr std::size_t target_x = 0, up_x = 6, yaw = 9, pitch = 10, distance = 12;

D3DXVECTOR3 vector_at(const EffectCameraKey& key, std::size_t first)
{
    return {key.values[first], key.values[first + 1], key.values[first + 2]};
}

} // namespace

EffectCameraWork& GetEffectCameraWork()
{
    static EffectCameraWork work;
    return work;
}

void StepCameraWork(double dt)
{
    EffectCameraWork& work = GetEffectCameraWork();
    if (work.duration == 0.0)
        return;
    work.time += dt;
    double t = work.time / work.duration;
    if (work.ease)
        t = work.ease(t);
    SampleTrack(work.track, work.current, t);
    if (t >= 1.0)
        work.duration = 0.0;
}

void ApplyCameraWork()
{
    const EffectCameraWork& work = GetEffectCameraWork();
    if (work.holds == 0 || work.track.keys.empty())
        return;
    const EffectCameraKey& key = work.current;
    const D3DXVECTOR3 target = vector_at(key, target_x);
    D3DXMATRIX back, turn_x, turn_y, to_target, placed;
    D3DXMatrixTranslation(&back, 0, 0, -key.values[distance]);
    D3DXMatrixRotationX(&turn_x, key.values[pitch]);
    D3DXMatrixRotationY(&turn_y, key.values[yaw]);
    D3DXMatrixTranslation(&to_target, target.x, target.y, target.z);
    placed = back * turn_x * turn_y * to_target;
    const D3DXVECTOR3 origin(0, 0, 0);
    D3DXVECTOR3 eye;
    D3DXVec3TransformCoord(&eye, &origin, &placed);
    D3D_SetCamera(eye, target, vector_at(key, up_x));
    GetEffectView().RefreshCamera();
}

void HoldCameraWork()
{
    ++GetEffectCameraWork().holds;
}

void ReleaseCameraWork()
{
    EffectCameraWork& work = GetEffectCameraWork();
    // A spell outliving a reset (an owner-held one) finds the count at 0 and leaves it there.
    if (work.holds > 0 && --work.holds == 0)
        work.track.clear();
}

void ResetCameraWork()
{
    EffectCameraWork& work = GetEffectCameraWork();
    work.track.clear();
    work.duration = 0.0;
    work.holds = 0;
}

namespace orvane::effect {

void install_camera_work()
{
    effect_hooks().advance_camera_work = [](double dt) {
        StepCameraWork(dt);
        ApplyCameraWork();
    };
    effect_hooks().reset_camera_work = ResetCameraWork;
}

} // namespace orvane::effect
