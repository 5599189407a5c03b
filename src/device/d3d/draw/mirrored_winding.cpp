#include "device/d3d/draw/mirrored_winding.h"

namespace orvane::d3d {

mirrored_winding_t::mirrored_winding_t(IDirect3DDevice9* device, bool mirrored)
{
    if (!mirrored || !device || FAILED(device->GetRenderState(D3DRS_CULLMODE, &saved_)) || saved_ == D3DCULL_NONE)
        return;
    device_ = device;
    device_->SetRenderState(D3DRS_CULLMODE, saved_ == D3DCULL_CCW ? D3DCULL_CW : D3DCULL_CCW);
}

mirrored_winding_t::~mirrored_winding_t()
{
    if (device_)
        device_->SetRenderState(D3DRS_CULLMODE, saved_);
}

} // namespace orvane::d3d
