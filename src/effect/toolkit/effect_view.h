#pragma once
// The camera, viewport and fog the effects draw with, captured once before each draw pass so a
// particle projects itself with one matrix transform; the effects read the camera's angles.
#include "effect/registry/effect_fog.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

struct EffectView {
    // 1 after RefreshEffectView; the draw pass sets it back to 0 when it ends.
    std::uint16_t valid = 0;
    EffectFog fog;
    // atan2(forward x, forward z) and asin(-direction y / its length) of the eye-to-target line.
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
    D3DXVECTOR3 forward;
    // The camera's right axis in the world: the view matrix's first column.
    D3DXVECTOR3 right;
    float distance = 0;
    D3DXMATRIX viewProj;
    // Pixels one world unit spans at view distance 1.
    float pixelScale = 0;
    float halfWidth = 0, halfHeight = 0;
    // Viewport X / halfWidth + 1 and Y / halfHeight + 1: normalised (x, y) lands at pixel
    // ((x + offsetX) x halfWidth, (offsetY - y) x halfHeight).
    float offsetX = 0, offsetY = 0;

    // The camera part, from the application's cached camera, matrices and viewport width; the
    // camera work calls it alone after it moved the camera.
    void RefreshCamera();
};

EffectView& GetEffectView();
// The turn that makes a figure of the x-y plane face the camera: the view's yaw about the
// vertical, then its pitch about its right axis, then its roll about its forward axis.
D3DXMATRIX EffectViewFacing();
// Fog, viewport and camera for the coming draws; valid := 1. Without an application object the
// view keeps its values.
void RefreshEffectView();

namespace orvane::effect {

// Fills the registry's view hooks: the refresh before each draw pass, the stale mark after it.
void install_effect_view();

} // namespace orvane::effect
