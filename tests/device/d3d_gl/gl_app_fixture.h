#pragma once
// The application object on the GL device, with the draw pass and the 3D layers' device side
// installed, as start-up leaves them.
#include "core/ports.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/passes/draw_pass.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "platform/d3d9/test_present_parameters.h"
#include "platform/d3d9_gl/gl_device.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace orvane::test {

class d3d_app_gl_test : public testing::Test {
protected:
    void create_device(int width, int height)
    {
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = test_present_parameters(UINT(width), UINT(height));
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK) << "no GL 3.3 context";
        device = D3D_GetDevice();
        core::apply_letterbox(width, height);
        core::install_d3d_draw_port();
        core::install_d3d_layer3d_port();
    }

    void TearDown() override
    {
        core::install_layer3d_device_port(nullptr);
        core::install_draw_port(nullptr);
        D3DApp::Release();
        core::view_rect() = {};
        core::view_scale() = 1.0;
    }

    D3DCOLOR pixel(int x, int y) { return read_render_target(device).at(x, y); }

    IDirect3DDevice9* device = nullptr;
    temp_folder folder;
};

} // namespace orvane::test
