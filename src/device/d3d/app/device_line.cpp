#include "device/d3d/app/device_line.h"

#include "device/d3d/app/d3d_app.h"

namespace orvane::graphic {

device_line_t::device_line_t(float width)
{
    if (IDirect3DDevice9* device = D3D_GetDevice(); device && SUCCEEDED(D3DXCreateLine(device, &line_))) {
        line_->SetAntialias(TRUE);
        line_->SetWidth(width);
    }
    if (D3DApp* app = D3D_GetApp()) {
        app->AddResetCallback(&on_device_reset, this);
        reset_registered_ = true;
    }
}

device_line_t::~device_line_t()
{
    if (D3DApp* app = D3D_GetApp(); app && reset_registered_)
        app->RemoveResetCallback(&on_device_reset, this);
    if (line_)
        line_->Release();
}

void device_line_t::on_device_reset(int phase, int, void* user)
{
    ID3DXLine* line = static_cast<device_line_t*>(user)->line_;
    if (!line)
        return;
    if (phase == 0)
        line->OnLostDevice();
    else
        line->OnResetDevice();
}

} // namespace orvane::graphic
