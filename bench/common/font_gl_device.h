// The GL device of the application object with the font environment running, as the game has
// it for drawing text; everything is closed again at the end of its scope.
#pragma once

#include "common/gl_app_device.h"
#include "device/d3d/font/font_environment_link.h"
#include "device/d3d/font/gdiplus_startup.h"

namespace orvane::bench {

class font_gl_device_t {
public:
    font_gl_device_t()
    {
        if (!open_gl_app_device(false))
            return;
        d3d::link_font_environment();
        D3D_StartupGdiplus();
        ready_ = true;
    }
    ~font_gl_device_t()
    {
        if (ready_) {
            D3D_ShutdownGdiplus();
            d3d::unlink_font_environment();
        }
        D3DApp::Release();
    }
    font_gl_device_t(const font_gl_device_t&) = delete;
    font_gl_device_t& operator=(const font_gl_device_t&) = delete;

    // False when no GL device could be made; the benchmark then has nothing to measure.
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

} // namespace orvane::bench
