#include "app/window/screen_mode_device.h"

#include "app/window/window_placement.h"
#include "device/d3d/app/d3d_app.h"

namespace orvane::app {

void install_screen_mode_device()
{
    screen_mode_parts().reset_device = [](bool windowed, int, int) -> HRESULT {
        D3DApp* app = D3D_GetApp();
        if (!app || !app->device)
            return S_OK;
        D3DPRESENT_PARAMETERS params = app->present_params;
        params.Windowed = windowed;
        return app->Reset(&params);
    };
}

} // namespace orvane::app
