#pragma once
// The application's null-backend device for the presentation benchmarks that draw.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/font_environment.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/present_parameters.h"

namespace orvane::bench {

// The application's null-backend device of 1280 x 720 for the frames' drawing.
struct null_device_t {
    null_device_t()
    {
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = platform::d3d9::make_present_parameters(
            {.width = 1280, .height = 720, .format = D3DFMT_A8R8G8B8});
        D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL);
        recorder = platform::d3d9::null_renderer_of(D3D_GetDevice());
        d3d::font_environment().device = D3D_GetDevice();
    }
    ~null_device_t()
    {
        d3d::font_environment() = {};
        D3DApp::Release();
    }
    null_device_t(const null_device_t&) = delete;
    null_device_t& operator=(const null_device_t&) = delete;
    void forget_draws()
    {
        if (recorder)
            recorder->draws.clear();
    }
    platform::d3d9::null_renderer_t* recorder = nullptr;
};

} // namespace orvane::bench
