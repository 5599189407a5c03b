#pragma once
// The only way effect drawing changes device state: each guard reads the state first, sets the
// new value only after the read succeeded, and puts the read value back when it is destroyed.
// A guard whose read failed changes nothing and restores nothing. Sampler and stage guards
// address sampler 0 and stage 0.
#include "platform/d3d9/device.h"

#include <climits>
#include <cstdint>

// The application's device, or null while there is none.
IDirect3DDevice9* effect_guard_device();

class D3DStateGuard {
public:
    D3DStateGuard(D3DRENDERSTATETYPE state, DWORD value);
    ~D3DStateGuard();
    D3DStateGuard(const D3DStateGuard&) = delete;
    D3DStateGuard& operator=(const D3DStateGuard&) = delete;

private:
    std::int32_t state_ = INT_MAX;
    DWORD saved_ = 0;
};

// The sampler and stage guards: one state of index 0 read and written through the device's
// getter and setter of that family.
template <typename Type, HRESULT (IDirect3DDevice9::*Get)(DWORD, Type, DWORD*),
          HRESULT (IDirect3DDevice9::*Set)(DWORD, Type, DWORD)>
class D3DIndexedStateGuard {
public:
    D3DIndexedStateGuard(Type type, DWORD value)
    {
        IDirect3DDevice9* device = effect_guard_device();
        if (!device || FAILED((device->*Get)(0, type, &saved_)))
            return;
        type_ = std::int32_t(type);
        (device->*Set)(index_, type, value);
    }
    ~D3DIndexedStateGuard()
    {
        IDirect3DDevice9* device = effect_guard_device();
        if (type_ != INT_MAX && device)
            (device->*Set)(index_, Type(type_), saved_);
    }
    D3DIndexedStateGuard(const D3DIndexedStateGuard&) = delete;
    D3DIndexedStateGuard& operator=(const D3DIndexedStateGuard&) = delete;

private:
    DWORD index_ = 0;
    std::int32_t type_ = INT_MAX;
    DWORD saved_ = 0;
};

using D3DSamplerStateGuard = D3DIndexedStateGuard<D3DSAMPLERSTATETYPE, &IDirect3DDevice9::GetSamplerState,
                                                  &IDirect3DDevice9::SetSamplerState>;
using D3DTextureStageStateGuard = D3DIndexedStateGuard<D3DTEXTURESTAGESTATETYPE, &IDirect3DDevice9::GetTextureStageState,
                                                       &IDirect3DDevice9::SetTextureStageState>;
