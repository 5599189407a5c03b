#pragma once
// A mirrored 2D draw reaches the screen with its triangles' winding turned, which the 2D states'
// culling would drop. While a scope lasts, the device culls the other winding instead.
#include "platform/d3d9/device.h"

namespace orvane::d3d {

class mirrored_winding_t {
public:
    // Does nothing unless `mirrored`.
    mirrored_winding_t(IDirect3DDevice9* device, bool mirrored);
    ~mirrored_winding_t();
    mirrored_winding_t(const mirrored_winding_t&) = delete;
    mirrored_winding_t& operator=(const mirrored_winding_t&) = delete;

private:
    IDirect3DDevice9* device_ = nullptr;
    DWORD saved_ = D3DCULL_NONE;
};

// Whether a draw scaled by (x, y) is mirrored: exactly one axis is.
constexpr bool is_mirrored(float x, float y)
{
    return (x < 0) != (y < 0);
}

} // namespace orvane::d3d
