#pragma once
// Character space to the screen: scale, a turn about a pivot, flips and the screen position.
#include "platform/d3dx/d3dx_math.h"

#include <cmath>

namespace orvane::articulated {

class CArticulated;

// A snapshot of the device's camera: viewport, view and projection, and their product.
struct SViewCapture {
    D3DVIEWPORT9 viewport{};
    D3DXMATRIX view, projection, world, combined;

    SViewCapture();
    // From the device now; what cannot be read stays as it was.
    void Capture();
};

namespace detail {

struct STransform {
    D3DXMATRIX matrix;
    D3DXPLANE plane;
    D3DXVECTOR3 position;             // screen x, y in pixels, depth 0 near … 1 far
    D3DXVECTOR3 anchor;               // 3D mode: the point in the scene
    float scale[2] = {1, 1};
    float world_size[2] = {1, 1};     // 3D mode: the world size 64 screen pixels map to
    float rotation = 0;               // radians about the screen normal
    float rotation_pivot = 0;         // unscaled pixels above the position; NaN: half the bounds
    bool flip_h = false, flip_v = false;
    bool mode_3d = false;
    bool dirty = true;

    // Rebuilds the matrix when dirty (or always, when forced) and marks the vertices dirty.
    void Update(CArticulated& character, const SViewCapture* camera, bool force = false);
    // 3D mode: the position, depth and scale from the anchor seen through the camera, and the
    // screen-facing plane through it; the matrix is marked dirty only when they moved.
    void Place3D(const SViewCapture& camera);
};

} // namespace detail
} // namespace orvane::articulated
