#include "device/d3d/d3d_app_fixture.h"

#include "core/ports.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_startup.h"
#include "device/d3d/resources/d3d_surface.h"
#include "foundation/log/log.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace orvane::test {
namespace {

using d3d_app_report_test = d3d_app_test;

TEST_F(d3d_app_report_test, device_creation_reports_the_adapter_and_the_mode_in_order)
{
    const std::string log = log_text();
    const char* lines[] = {"Display Driver Name: null device\r\n",
                           "Driver File Name: null\r\n",
                           "Driver Version: 0.00.00.0000\r\n",
                           "Device Type: HAL\r\n",
                           "Behavior: ",
                           "Pixel Shader: ",
                           "Vertex Shader: ",
                           "Backend: Direct3D 9\r\n",
                           "Desktop: 1280x720x32(60Hz)\r\n",
                           "\r\nChanged windowed mode: 640x480x32:60Hz\r\n",
                           "Back Buffer:  640x480(X8R8G8B8)\r\n",
                           "Depth Buffer: 640x480(D24S8)\r\n"};
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing after " << at << " in\n" << log;
        at = found;
    }
    EXPECT_EQ(log.find("WHQL"), std::string::npos);
    D3DVIEWPORT9 viewport{};
    ASSERT_EQ(device->GetViewport(&viewport), S_OK);
    EXPECT_EQ(viewport.Width, 640u);
    EXPECT_EQ(D3D_GetApp()->viewport.Height, 480u);
}

TEST_F(d3d_app_report_test, video_memory_has_no_source_here_and_is_reported_as_zero)
{
    D3D_GetApp()->LogVideoMemory(0x4000, "Video Memory");
    EXPECT_NE(log_text().find("Video Memory            : 0"), std::string::npos) << log_text();
}

struct heard_t {
    std::vector<std::pair<int, int>> calls;
};

void listen(int phase, int ok, void* user)
{
    static_cast<heard_t*>(user)->calls.emplace_back(phase, ok);
}

void other(int, int, void*) {}

TEST_F(d3d_app_report_test, reset_listeners_hear_before_and_after_and_leave_by_exact_pair)
{
    heard_t first, second;
    D3DApp& app = *D3D_GetApp();
    app.AddResetCallback(listen, &first);
    app.AddResetCallback(listen, &second);
    D3DPRESENT_PARAMETERS params = app.present_params;
    params.BackBufferWidth = 800;
    params.BackBufferHeight = 600;
    ASSERT_EQ(app.Reset(&params), S_OK);
    EXPECT_EQ(first.calls, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    EXPECT_EQ(device->present_parameters().BackBufferWidth, 800u);
    EXPECT_NE(log_text().find("Changed windowed mode: 800x600x32"), std::string::npos);

    EXPECT_EQ(app.RemoveResetCallback(other, &first), 0);
    EXPECT_EQ(app.RemoveResetCallback(listen, &first), 1);
    EXPECT_EQ(app.RemoveResetCallback(listen, &first), 0);
    ASSERT_EQ(app.Reset(nullptr), S_OK);
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 4u);
}

TEST_F(d3d_app_report_test, default_pool_surfaces_are_made_again_from_their_description)
{
    auto* target = new D3DSurface;
    target->name = "shadow";
    ASSERT_EQ(device->CreateRenderTarget(16, 8, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, FALSE, &target->surface,
                                         nullptr),
              S_OK);
    target->surface->GetDesc(&target->desc);
    target->lockable = FALSE;
    auto* depth = new D3DSurface;
    ASSERT_EQ(device->CreateDepthStencilSurface(16, 8, D3DFMT_D16, D3DMULTISAMPLE_NONE, 0, TRUE, &depth->surface,
                                                nullptr),
              S_OK);
    depth->surface->GetDesc(&depth->desc);
    depth->discard = TRUE;

    heard_t heard;
    D3D_GetApp()->AddResetCallback(listen, &heard);
    ASSERT_EQ(D3D_GetApp()->Reset(nullptr), S_OK);
    ASSERT_NE(target->surface, nullptr);
    EXPECT_EQ(target->surface->desc().Width, 16u);
    EXPECT_TRUE(target->surface->is_render_target());
    ASSERT_NE(depth->surface, nullptr);
    EXPECT_TRUE(depth->surface->is_depth_stencil());

    // A description the device refuses fails the reset, which the listeners learn.
    target->desc.Format = D3DFMT_UNKNOWN;
    EXPECT_TRUE(FAILED(D3D_GetApp()->Reset(nullptr)));
    EXPECT_EQ(heard.calls.back(), (std::pair<int, int>{1, 0}));
    EXPECT_NE(log_text().find("D3DSurface::Restore: "), std::string::npos);
    EXPECT_NE(log_text().find("\"shadow\""), std::string::npos);
    // Shutdown destroys both.
}

TEST_F(d3d_app_report_test, a_left_handed_perspective_is_kept_and_set_unchanged)
{
    ASSERT_EQ(D3D_SetPerspective(0.7853982f, 16.0f / 9.0f, 1.0f, 2000.0f), S_OK);
    const D3DApp& app = *D3D_GetApp();
    EXPECT_FLOAT_EQ(app.far_z, 2000.0f);
    D3DXMATRIX expected, set;
    D3DXMatrixPerspectiveFovLH(&expected, 0.7853982f, 16.0f / 9.0f, 1.0f, 2000.0f);
    EXPECT_EQ(expected(2, 3), 1.0f);
    EXPECT_EQ(static_cast<const D3DXMATRIX&>(app.projection), expected);
    ASSERT_EQ(device->GetTransform(D3DTS_PROJECTION, &set), S_OK);
    EXPECT_EQ(set, expected);
    // A point on the near plane has depth 0, one on the far plane depth 1.
    D3DXVECTOR3 near_point(0, 0, 1), far_point(0, 0, 2000), out;
    D3DXVec3TransformCoord(&out, &near_point, &expected);
    EXPECT_NEAR(out.z, 0.0f, 1e-6);
    D3DXVec3TransformCoord(&out, &far_point, &expected);
    EXPECT_NEAR(out.z, 1.0f, 1e-6);
}

TEST(d3d_startup, the_device_step_reports_memory_and_sets_the_letterbox)
{
    log_start();
    platform::d3d9::set_backend(platform::d3d9::backend_t::null);
    const D3DPRESENT_PARAMETERS kept = d3d::startup_present_parameters();
    d3d::startup_present_parameters().BackBufferWidth = 1600;
    d3d::startup_present_parameters().BackBufferHeight = 1200;
    ASSERT_TRUE(d3d::start_direct3d(nullptr));
    d3d::startup_present_parameters() = kept;
    EXPECT_NE(D3D_GetDevice(), nullptr);
    EXPECT_EQ(D3D_GetApp()->present_params.BackBufferWidth, 1600u);
    const core::view_rect_t view = core::view_rect();
    EXPECT_EQ(view.top, 150);
    EXPECT_EQ(view.bottom, 1050);
    EXPECT_DOUBLE_EQ(core::view_scale(), 1.25);
    EXPECT_NE(&core::draw_port(), nullptr);
    d3d::shutdown_direct3d();
    EXPECT_EQ(D3D_GetApp(), nullptr);
    core::view_rect() = {};
    core::view_scale() = 1.0;
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);

    std::ifstream in(log_file_path(), std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const char* lines[] = {"\r\n[Direct3D]\r\n", "Display Driver Name: ", "\r\nAvailableTextureMem     : ",
                           "Video Memory            : ", "Local Video Memory      : ", "Non-Local Video Memory  : ",
                           "Texture Memory          : "};
    std::size_t at = 0;
    for (const char* line : lines) {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " in\n" << log;
    }
}

} // namespace
} // namespace orvane::test
