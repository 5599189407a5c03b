#include "device/d3d/app/d3d_startup.h"

#include "core/ports.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/passes/draw_pass.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "foundation/log/log.h"
#include "foundation/log/system_helpers.h"
#include "foundation/settings/settings.h"
#include "platform/d3d9/present_parameters.h"

namespace orvane::d3d {

D3DPRESENT_PARAMETERS& startup_present_parameters()
{
    static D3DPRESENT_PARAMETERS params =
        platform::d3d9::make_present_parameters({.width = 1280, .height = 720, .interval = D3DPRESENT_INTERVAL_DEFAULT});
    return params;
}

bool start_direct3d(HWND window)
{
    log_printf("\r\n[Direct3D]");
    if (!D3DApp::CreateDirect3D(settings.d3d9_on_12 != 0))
        return false;
    D3DPRESENT_PARAMETERS params = startup_present_parameters();
    params.hDeviceWindow = window;
    D3DApp& app = *D3D_GetApp();
    if (FAILED(app.SetDevice(&params, D3DDEVTYPE_HAL))) {
        D3DApp::Release();
        return false;
    }
    if (!(app.caps.TextureCaps & D3DPTEXTURECAPS_MIPMAP))
        settings.mip_map = 0;
    {
        critical_section_guard_t lock(&d3d_lock());
        // GL has no figure for the free texture memory: reported as none, as the memory below.
        char available[32];
        format_byte_size(available, sizeof available, 0);
        log_printf("\r\n%-24s: %s", "AvailableTextureMem", available);
        app.LogVideoMemory(0x4000, "Video Memory");
        app.LogVideoMemory(0x10000000, "Local Video Memory");
        app.LogVideoMemory(0x20000000, "Non-Local Video Memory");
        app.LogVideoMemory(0x1000, "Texture Memory");
    }
    app.device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
    const D3DPRESENT_PARAMETERS& made = app.present_params;
    core::apply_letterbox(int(made.BackBufferWidth), int(made.BackBufferHeight));
    core::install_d3d_draw_port();
    core::install_d3d_layer3d_port();
    return true;
}

void shutdown_direct3d()
{
    core::install_draw_port(nullptr);
    core::install_layer3d_device_port(nullptr);
    D3DApp::Release();
}

} // namespace orvane::d3d
