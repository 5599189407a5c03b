// The software cursor drawn by the frame on the GL device: the frame of the cursor mode at the
// mouse less the hot spot, at its own size, and nothing in dialog mode.
#include "app/cursor/cursor_device.h"
#include "app/cursor/cursor_image_file.h"
#include "device/d3d/app/d3d_app.h"
#include "foundation/log/log.h"
#include "platform/d3d9/test_present_parameters.h"
#include "platform/d3d9_gl/gl_device.h"
#include "platform/dinput/input_devices.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

class SoftwareCursorPixels : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        ASSERT_TRUE(image_file.written());
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = test_present_parameters(64, 64);
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK) << "no GL 3.3 context";
        device = D3D_GetDevice();
        auto& cursor = app::mouse_cursor();
        cursor = {};
        cursor.cursor_table = {two_frame_cursor_entry(image_file.name())};
        cursor.cursor_image = 0;
        cursor.hardware = false;
        cursor.device = &cursor_device;
        cursor.cursor_mode = 1;
        platform::dinput::set_pointer_in_window(true);
        platform::dinput::set_pointer_position(30, 20);
    }

    void TearDown() override
    {
        app::release_cursor();
        app::mouse_cursor() = {};
        D3DApp::Release();
    }

    // Clears to blue and draws the cursor as the end of a frame does.
    void draw_frame(bool dialog_mode)
    {
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), S_OK);
        app::draw_software_cursor(dialog_mode);
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    cursor_image_file image_file;
    app::d3d_cursor_device_t cursor_device;
    IDirect3DDevice9* device = nullptr;
};

TEST_F(SoftwareCursorPixels, TheFrameLandsAtTheMouseLessTheHotSpot)
{
    ASSERT_TRUE(app::update_cursor(0));
    ASSERT_NO_FATAL_FAILURE(draw_frame(false));
    const auto pixels = read_render_target(device);
    // Mode 1's hot spot is (1, 2): the frame covers (29, 18)-(36, 25). Five bits per channel.
    const D3DCOLOR frame = 0xFF420021;
    EXPECT_TRUE(near_colour(pixels.at(29, 18), frame, 3)) << "top-left";
    EXPECT_TRUE(near_colour(pixels.at(36, 25), frame, 3)) << "bottom-right";
    EXPECT_TRUE(near_colour(pixels.at(28, 20), 0xFF0000FF)) << "left of it";
    EXPECT_TRUE(near_colour(pixels.at(37, 20), 0xFF0000FF)) << "right of it";
    EXPECT_TRUE(near_colour(pixels.at(30, 26), 0xFF0000FF)) << "below it";
}

TEST_F(SoftwareCursorPixels, DialogModeDrawsNoCursor)
{
    ASSERT_TRUE(app::update_cursor(0));
    ASSERT_NO_FATAL_FAILURE(draw_frame(true));
    EXPECT_TRUE(near_colour(read_render_target(device).at(30, 20), 0xFF0000FF));
}

} // namespace
} // namespace orvane::test
