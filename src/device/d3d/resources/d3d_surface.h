#pragma once
// Surfaces other modules make (render targets, depth buffers, plain surfaces), registered so a
// device reset can let go of default-pool ones and make them again from their description.
#include "platform/d3d9/device.h"

#include <string>

class D3DSurface {
public:
    // Count 1, registered in the surface list. The maker fills the members below.
    D3DSurface();
    D3DSurface(const D3DSurface&) = delete;
    D3DSurface& operator=(const D3DSurface&) = delete;

    // Makes the surface a depth-stencil surface of the default pool, named `surface_name`, made
    // again after a device reset. A failure is logged with the device's answer and keeps nothing.
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multisample,
                                      DWORD quality, BOOL discard_contents, const char* surface_name);

    LONG AddRef() { return ++refcount; }
    // The new count; at zero the surface is unregistered and destroyed.
    LONG Release();

    LONG refcount = 1;
    std::string name;
    IDirect3DSurface9* surface = nullptr;
    D3DSURFACE_DESC desc{};
    LONG lockable = -1; // -1 unless a render target: then its Lockable flag
    LONG discard = -1;  // -1 unless a depth-stencil surface: then its Discard flag

private:
    ~D3DSurface();
};

namespace orvane::d3d {

// The device-reset steps of the surfaces: default-pool ones let go, then made again from their
// recorded description (stopping at the first failure).
void release_default_pool_surfaces();
HRESULT restore_default_pool_surfaces();
// Releases the first surface until none is left (shutdown).
void release_all_surfaces();

} // namespace orvane::d3d
