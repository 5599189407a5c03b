#pragma once
// The one camera work of the effects: a keyframe track sampled over a duration, applied to the
// device's view while a map-sized spell holds it. Nothing in the engine feeds it keys yet.
#include "effect/toolkit/easing.h"
#include "effect/toolkit/keyframe_track.h"

#include <cstdint>

struct EffectCameraWork {
    SKeyTrack track;
    EffectCameraKey current;
    // Seconds; 0: not running.
    double duration = 0.0;
    double time = 0.0;
    EaseFunction ease = nullptr;
    std::int32_t holds = 0;
};

EffectCameraWork& GetEffectCameraWork();
// Advances a running camera work and samples its track; it stops at its end.
void StepCameraWork(double dt);
// While held and keyed: the eye at the sampled distance behind the target, turned by pitch and
// yaw, becomes the device's view, and the effects' view is taken again.
void ApplyCameraWork();
// The map-sized spells hold the camera work while they live; the last one letting go empties it.
void HoldCameraWork();
void ReleaseCameraWork();
// Empties the track and stops and frees the camera work (ClearEffects).
void ResetCameraWork();

namespace orvane::effect {

// Joins the camera work to the frame loops' hooks.
void install_camera_work();

} // namespace orvane::effect
