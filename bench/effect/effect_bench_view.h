// The GL device at 1280 x 720 with the camera the effect benchmarks look from, and the effect view
// taken from it.
#pragma once

#include "common/gl_app_device.h"
#include "effect/toolkit/effect_view.h"

#include <numbers>

namespace orvane::bench {

// False when no GL device could be made.
inline bool open_effect_bench_view()
{
    if (!open_gl_app_device(true))
        return false;
    const D3DVIEWPORT9 full{0, 0, 1280, 720, 0, 1};
    D3D_SetViewport(&full);
    D3D_SetPerspective(std::numbers::pi_v<float> / 4, 16.0f / 9.0f, 1.0f, 200.0f);
    D3D_SetCamera(D3DXVECTOR3(0, 12, -30), D3DXVECTOR3(0, 0, 10), D3DXVECTOR3(0, 1, 0));
    RefreshEffectView();
    return true;
}

} // namespace orvane::bench
