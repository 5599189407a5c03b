#include "app/frame/frame_device.h"

#include "app/frame/frame_parts.h"
#include "device/d3d/app/d3d_app.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "platform/win/window.h"

namespace orvane::app {

namespace {

HWND drawn_window = nullptr;

void end_scene()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const HRESULT result = device ? device->EndScene() : E_FAIL;
    if (FAILED(result))
        log_printf("D3D_EndScene %s", hresult_text(result));
}

// A lost device is left to the next frame's device check; an internal driver error gets a reset
// with the present parameters in force.
void present()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device) {
        log_printf("D3D_Present %s", hresult_text(E_FAIL));
        return;
    }
    const HRESULT result = device->Present(nullptr, nullptr, nullptr, nullptr);
    if (SUCCEEDED(result))
        return;
    log_printf("%s: %s", "D3DApplication::Present", hresult_text(result));
    if (result == D3DERR_DRIVERINTERNALERROR)
        D3D_GetApp()->Reset(nullptr);
    else
        log_printf("D3D_Present %s", hresult_text(result));
}

} // namespace

void install_device_frame_parts(HWND window)
{
    drawn_window = window;
    auto& parts = frame_parts();
    parts.can_draw = [] { return D3D_GetDevice() && IsWindowVisible(drawn_window) && !IsIconic(drawn_window); };
    parts.begin_scene = [] { D3D_GetDevice()->BeginScene(); };
    parts.clear_black = [] {
        D3D_GetDevice()->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
    };
    parts.end_scene = end_scene;
    parts.present = present;
}

void remove_device_frame_parts()
{
    auto& parts = frame_parts();
    parts.can_draw = nullptr;
    parts.begin_scene = nullptr;
    parts.clear_black = nullptr;
    parts.end_scene = nullptr;
    parts.present = nullptr;
    drawn_window = nullptr;
}

} // namespace orvane::app
