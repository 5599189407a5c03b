#pragma once
// The one Direct3D application object of the process: the Direct3D object, the device, the
// adapter report in the log, cached transforms and the lost-device protocol.
#include "device/d3d/app/camera_keys.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <utility>
#include <vector>

// phase 0: the device is about to be reset (ok 0); phase 1: the reset ended, ok 1 when the
// device and every resource came back.
using D3DResetCallback = void (*)(int phase, int ok, void* user);

struct alignas(16) D3DApp {
    IDirect3D9* direct3d = nullptr;
    IDirect3DDevice9* device = nullptr;
    UINT adapter = 0;
    D3DPRESENT_PARAMETERS present_params{};
    D3DDEVTYPE device_type = D3DDEVTYPE_HAL;
    DWORD support_flags = 0;
    D3DCAPS9 caps{};
    D3DADAPTER_IDENTIFIER9 identifier{};
    float fov = 0, aspect = 0, near_z = 0, far_z = 0;
    D3DXMATRIXA16 world{}, view{}, projection{};
    D3DVIEWPORT9 viewport{};
    // Widens the model view test's screen margins by |k| / 2; no caller sets it yet.
    float view_margin = 0;
    // Moves whenever the view, the projection or the viewport is given a different value, so
    // screen positions computed from them can be kept until it moves.
    std::uint32_t camera_changes = 0;
    // The key of the camera now set (view, projection and viewport), the same for a camera set
    // again while it is among the last ones keyed; 0 before any is set.
    std::uint64_t camera_key = 0;
    orvane::d3d::camera_keys_t camera_keys;
    // The last camera set through D3D_SetCamera.
    D3DXVECTOR3 eye{0, 0, 0}, look_at{0, 0, 0}, up{0, 1, 0};
    // Kept with the counter above: scene to screen pixels and viewport depth (view x projection
    // x viewport) and its inverse, absent while the product is singular (a zero viewport, a
    // degenerate camera); the unit viewing direction (the view's z axis); and the projection
    // scale, screen pixels per scene unit at unit distance (half the viewport's height x the
    // projection's (2,2) element).
    D3DXMATRIXA16 screen{}, screen_inverse{};
    bool has_screen_inverse = false;
    D3DXVECTOR3 view_direction{0, 0, 1};
    float projection_scale = 0;
    std::vector<std::pair<D3DResetCallback, void*>> reset_callbacks;

    // Releases an existing record and makes a new one with its Direct3D object; false when none
    // can be made. The 9-on-12 layer does not exist here, so the choice changes nothing.
    static bool CreateDirect3D(bool use_9on12);
    // Creates the device (the given parameters, or the stored ones) and reports the adapter.
    HRESULT SetDevice(const D3DPRESENT_PARAMETERS* params, D3DDEVTYPE type);
    // The lost-device protocol: default-pool resources are released or backed up, the device is
    // reset, then everything is rebuilt; the listeners hear before and after.
    HRESULT Reset(const D3DPRESENT_PARAMETERS* params);
    void AddResetCallback(D3DResetCallback callback, void* user);
    int RemoveResetCallback(D3DResetCallback callback, void* user);
    void LogDisplayMode();
    void LogVideoMemory(DWORD caps, const char* label);
    // Destroys every wrapper object still alive, empties the image cache, then the device, the
    // Direct3D object and the record; clears the process-wide pointer.
    static void Release();
};

// The process-wide application object; null before CreateDirect3D and after Release.
D3DApp* D3D_GetApp();
// The device, or null while there is none.
IDirect3DDevice9* D3D_GetDevice();

class D3DTexture;
// Render target 0 becomes level 0 of the texture, or the back buffer without one; the viewport
// the device then has is kept.
HRESULT D3D_SetRenderTarget(D3DTexture* texture);
HRESULT D3D_SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix);
HRESULT D3D_SetViewport(const D3DVIEWPORT9* viewport);
// A left-handed perspective projection, kept with its four values.
HRESULT D3D_SetPerspective(float fov, float aspect, float near_z, float far_z);
// A left-handed look-at view, kept with its eye, look-at point and up vector.
HRESULT D3D_SetCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at, const D3DXVECTOR3& up);
// An untextured quad in the current render states; the whole back buffer without a rectangle.
HRESULT D3D_ColorFill(const float* rect, D3DCOLOR colour);
HRESULT D3D_ColorFill(const RECT* rect, D3DCOLOR colour);

// The depth at which 2D quads are drawn.
float& D3D_Depth2D();
