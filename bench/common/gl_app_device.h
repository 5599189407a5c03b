// The GL device opened through the application object at 1280 × 720 with its letterbox, as the
// game has it. D3DApp::Release closes it.
#pragma once

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/present_parameters.h"

namespace orvane::bench {

// False when no GL device could be made; the benchmark then has nothing to measure.
inline bool open_gl_app_device(bool depth_stencil)
{
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
    if (!D3DApp::CreateDirect3D(false))
        return false;
    D3DPRESENT_PARAMETERS params = platform::d3d9::make_present_parameters(
        {.width = 1280, .height = 720, .depth_stencil = depth_stencil, .interval = D3DPRESENT_INTERVAL_IMMEDIATE});
    if (FAILED(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL)))
        return false;
    core::apply_letterbox(1280, 720);
    return true;
}

} // namespace orvane::bench
