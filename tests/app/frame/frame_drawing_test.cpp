// The frame drawing on a null-backend device into a headless window.
#include "app/frame/frame_device.h"
#include "app/frame/frame_overlays.h"
#include "app/frame/frame_parts.h"
#include "app/window/main_window.h"
#include "app/process/process.h"
#include "app/window/screen_mode_device.h"
#include "app/process/shell_state.h"
#include "app/startup/startup_steps.h"
#include "app/frame/status_overlay.h"
#include "app/frame/toplevel_draw.h"
#include "app/window/window_placement.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "foundation/log/log.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/test_present_parameters.h"
#include "platform/win/window.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvane;
using platform::d3d9::null_renderer_of;

class drawing_process : public CProcess {
public:
    using CProcess::CProcess;
    int Update(double) override { return 1; }
    int Draw() override
    {
        if (on_draw)
            on_draw();
        return 1;
    }
    std::function<void()> on_draw;
};

class FrameDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        app::reset_shell_state();
        app::reset_frame_parts();
        platform::win::use_headless_video();
        window = platform::win::create_main_window("test", 320, 200, DefWindowProc);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        const D3DPRESENT_PARAMETERS params = test::test_present_parameters(320, 200);
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
        renderer = null_renderer_of(D3D_GetDevice());
        app::install_device_frame_parts(window);
        app::install_overlay_frame_parts();
    }
    void TearDown() override
    {
        app::remove_device_frame_parts();
        app::overlay_layers() = {};
        D3DApp::Release();
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
        app::reset_frame_parts();
        app::reset_shell_state();
    }

    static std::string log_text() { return test::read_file_bytes(log_file_path()); }

    HWND window = nullptr;
    platform::d3d9::null_renderer_t* renderer = nullptr;
};

TEST_F(FrameDrawing, WithoutAScriptTheFrameIsClearedToBlackAndPresented)
{
    app::run_frame(true);
    ASSERT_EQ(renderer->clears.size(), 1u);
    const auto& clear = renderer->clears[0].call;
    EXPECT_EQ(clear.colour, 0xFF000000u);
    EXPECT_EQ(clear.z, 1.0f);
    EXPECT_EQ(clear.stencil, 0u);
    EXPECT_EQ(clear.flags, DWORD(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL));
    EXPECT_EQ(renderer->presents, 1);
}

TEST_F(FrameDrawing, NothingIsDrawnWhileTheWindowIsHiddenOrAfterTheDeviceParts)
{
    ShowWindow(window, SW_HIDE);
    app::run_frame(true);
    EXPECT_EQ(renderer->presents, 0);
    ShowWindow(window, SW_SHOW);
    app::remove_device_frame_parts();
    app::run_frame(true);
    EXPECT_EQ(renderer->presents, 0);
    EXPECT_TRUE(renderer->clears.empty());
}

TEST_F(FrameDrawing, AFailedEndSceneIsLoggedAndThePictureStillPresented)
{
    drawing_process top("Script");
    top.on_draw = [] { D3D_GetDevice()->EndScene(); };
    app::frame_parts().script_running = [] { return true; };
    app::run_frame(true);
    EXPECT_NE(log_text().find("D3D_EndScene D3DERR_INVALIDCALL\r\n"), std::string::npos) << log_text();
    EXPECT_EQ(renderer->presents, 1);
}

TEST_F(FrameDrawing, MenusDrawAfterTheGameAndTheTopLevelListWaitsForAnOpenTopLevelMenu)
{
    std::vector<std::string> order;
    auto& layers = app::overlay_layers();
    layers.advance_menus = [&](double) { order.push_back("advance menus"); };
    layers.draw_menus = [&] { order.push_back("draw menus"); };
    bool menu_open = false;
    layers.toplevel_menu_open = [&] { return menu_open; };
    static std::vector<std::string>* list_order = nullptr;
    list_order = &order;
    const auto list_entry = [](void*) { list_order->push_back("top-level list"); };
    app::register_toplevel_draw(list_entry, nullptr);
    drawing_process top("Script");
    top.on_draw = [&] { order.push_back("game"); };
    app::frame_parts().script_running = [] { return true; };

    app::run_frame(true);
    menu_open = true;
    app::run_frame(true);
    EXPECT_EQ(order, (std::vector<std::string>{"advance menus", "game", "draw menus", "top-level list",
                                               "advance menus", "game", "draw menus"}));
    app::unregister_toplevel_draw(list_entry, nullptr);
    app::draw_toplevel_list();
}

TEST_F(FrameDrawing, OverlaysDrawWithoutDepthOrFogAndWithAlphaBlending)
{
    app::run_frame(true);
    DWORD value = 0;
    IDirect3DDevice9* device = D3D_GetDevice();
    const std::pair<D3DRENDERSTATETYPE, DWORD> expected[] = {
        {D3DRS_ZENABLE, FALSE},         {D3DRS_ZWRITEENABLE, FALSE},          {D3DRS_FOGENABLE, FALSE},
        {D3DRS_ALPHABLENDENABLE, TRUE}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}, {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}};
    for (const auto& [state, wanted] : expected) {
        device->GetRenderState(state, &value);
        EXPECT_EQ(value, wanted) << state;
    }
    device->GetSamplerState(0, D3DSAMP_MINFILTER, &value);
    EXPECT_EQ(value, DWORD(D3DTEXF_POINT));
    device->GetSamplerState(0, D3DSAMP_MAGFILTER, &value);
    EXPECT_EQ(value, DWORD(D3DTEXF_POINT));
}

TEST_F(FrameDrawing, TheStatusOverlayIsDrawnOnlyWhileSwitchedOn)
{
    ASSERT_TRUE(D3D_StartupGdiplus());
    app::run_frame(true);
    EXPECT_TRUE(renderer->draws.empty());
    app::status_overlay_on = 1;
    app::run_frame(true);
    EXPECT_FALSE(renderer->draws.empty());
    app::status_overlay_on = 0;
    D3D_ReleaseAllFonts();
    app::forget_status_overlay_font();
    D3D_ShutdownGdiplus();
}

TEST_F(FrameDrawing, AScreenModeSwitchResetsTheDeviceForTheModeAtItsSize)
{
    app::install_screen_mode_device();
    std::vector<int> phases;
    const auto listener = [](int phase, int, void* user) { static_cast<std::vector<int>*>(user)->push_back(phase); };
    D3D_GetApp()->AddResetCallback(listener, &phases);
    ASSERT_TRUE(app::switch_screen_mode(window, app::full_screen_mode));
    EXPECT_FALSE(D3D_GetApp()->present_params.Windowed);
    ASSERT_TRUE(app::switch_screen_mode(window, app::windowed_mode));
    EXPECT_TRUE(D3D_GetApp()->present_params.Windowed);
    EXPECT_EQ(D3D_GetApp()->present_params.BackBufferWidth, 320u);
    EXPECT_EQ(D3D_GetApp()->present_params.BackBufferHeight, 200u);
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 0, 1}));
    app::reset_window_placement();
}

TEST_F(FrameDrawing, ShutdownLetsTheMenusReleaseTheirFontsWhileTheDeviceStillExists)
{
    bool device_at_release = false;
    app::overlay_layers().release_fonts = [&] { device_at_release = D3D_GetDevice() != nullptr; };
    app::release_devices();
    EXPECT_TRUE(device_at_release);
    EXPECT_EQ(D3D_GetDevice(), nullptr);
    EXPECT_FALSE(app::frame_parts().can_draw);
}

} // namespace
