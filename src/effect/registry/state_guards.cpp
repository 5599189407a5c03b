#include "effect/registry/state_guards.h"

#include "device/d3d/app/d3d_app.h"

IDirect3DDevice9* effect_guard_device()
{
    return D3D_GetDevice();
}

D3DStateGuard::D3DStateGuard(D3DRENDERSTATETYPE state, DWORD value)
{
    IDirect3DDevice9* device = effect_guard_device();
    if (!device || FAILED(device->GetRenderState(state, &saved_)))
        return;
    state_ = std::int32_t(state);
    device->SetRenderState(state, value);
}

D3DStateGuard::~D3DStateGuard()
{
    IDirect3DDevice9* device = effect_guard_device();
    if (state_ != INT_MAX && device)
        device->SetRenderState(D3DRENDERSTATETYPE(state_), saved_);
}
