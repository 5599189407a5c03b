#include "scene/efftest/eff_field_object.h"

#include "device/d3d/app/d3d_app.h"

namespace pellis {

int CEffFieldObj::IsRenderEnabled(int stage, std::uint32_t, orvane::core::field_map_t*)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (stage != 13 || !device)
        return 1;
    DWORD fog = 0, source = 0, destination = 0;
    device->GetRenderState(D3DRS_FOGENABLE, &fog);
    device->GetRenderState(D3DRS_SRCBLEND, &source);
    device->GetRenderState(D3DRS_DESTBLEND, &destination);
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // The outlines of the test's attached effects would be drawn here; nothing attaches any.
    device->SetRenderState(D3DRS_FOGENABLE, fog);
    device->SetRenderState(D3DRS_SRCBLEND, source);
    device->SetRenderState(D3DRS_DESTBLEND, destination);
    return 1;
}

} // namespace pellis
