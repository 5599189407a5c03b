// The cursor's device side on the null device: frames of the cursor image reach the device's
// hardware cursor or the software cursor texture, and damaged records or images fail cleanly.
#include "app/cursor/cursor_device.h"
#include "app/cursor/cursor_image_file.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/log.h"
#include "platform/d3d9/device_cursor.h"
#include "platform/dinput/input_devices.h"
#include "platform/d3d9/test_present_parameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace orvane;
using namespace orvane::app;

namespace {

class CursorDevice : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = test::test_present_parameters(64, 64);
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
        ASSERT_TRUE(image_file.written());
        auto& cursor = mouse_cursor();
        cursor = {};
        cursor.cursor_table = {test::two_frame_cursor_entry(image_file.name())};
        cursor.cursor_image = 0;
        cursor.device = &device;
        cursor.cursor_mode = 1;
        platform::dinput::set_pointer_in_window(true);
    }

    void TearDown() override
    {
        release_cursor();
        mouse_cursor() = {};
        D3DApp::Release();
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
    }

    const platform::d3d9::cursor_image_t& hardware_image() { return D3D_GetDevice()->cursor().image(); }

    std::string log_text() const
    {
        std::ifstream in(log_file_path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    d3d_cursor_device_t device;
    test::cursor_image_file image_file;
};

} // namespace

TEST_F(CursorDevice, HardwareCursorTakesTheFrameOfTheModeAndItsHotSpot)
{
    ASSERT_TRUE(update_cursor(0));
    ASSERT_NE(device.hardware_surface(), nullptr);
    EXPECT_EQ(device.hardware_surface()->name, "HW Cursor");
    const auto& image = hardware_image();
    ASSERT_EQ(image.width, UINT(test::cursor_frame_size));
    ASSERT_EQ(image.height, UINT(test::cursor_frame_size));
    EXPECT_EQ(image.hot_x, 1u);
    EXPECT_EQ(image.hot_y, 2u);
    EXPECT_EQ(image.pixels.front(), test::cursor_frame_colour(1, 0));
    EXPECT_EQ(image.pixels.back(), test::cursor_frame_colour(1, 0));

    // The animation moves on to the second frame after 0.1 s.
    ASSERT_TRUE(update_cursor(0.1));
    EXPECT_EQ(hardware_image().pixels.front(), test::cursor_frame_colour(1, 1));

    request_cursor(3);
    ASSERT_TRUE(update_cursor(0));
    EXPECT_EQ(hardware_image().pixels.front(), test::cursor_frame_colour(3, 1));
    EXPECT_EQ(hardware_image().hot_x, 3u);
}

TEST_F(CursorDevice, HardwareCursorVisibilityFollowsTheRequest)
{
    show_hardware_cursor(true, false);
    ASSERT_TRUE(update_cursor(0));
    EXPECT_TRUE(D3D_GetDevice()->cursor().visible());
    request_cursor(0);
    ASSERT_TRUE(update_cursor(0));
    EXPECT_FALSE(D3D_GetDevice()->cursor().visible());
}

TEST_F(CursorDevice, SoftwareCursorTextureHoldsTheFrameInOneBitAlpha)
{
    mouse_cursor().hardware = false;
    ASSERT_TRUE(update_cursor(0));
    EXPECT_EQ(device.hardware_surface(), nullptr);
    const D3DTexture* texture = device.software_texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "SW Cursor");
    EXPECT_EQ(texture->format, D3DFMT_A1R5G5B5);
    IDirect3DSurface9* level = nullptr;
    ASSERT_EQ(texture->plain_texture()->GetSurfaceLevel(0, &level), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(level->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    const auto texel = *static_cast<const std::uint16_t*>(locked.pBits);
    level->UnlockRect();
    level->Release();
    // 0xFF40_0020 in five bits per channel with the alpha bit set.
    EXPECT_EQ(texel, 0x8000 | (0x40 >> 3) << 10 | (0x00 >> 3) << 5 | (0x20 >> 3));

    platform::dinput::set_pointer_position(20, 30);
    draw_software_cursor(false); // draws on the null device without failing
    release_cursor();
    EXPECT_EQ(device.software_texture(), nullptr);
}

TEST_F(CursorDevice, TheImageComesFromTheTextureCacheAndIsReleasedWithTheCursor)
{
    ASSERT_TRUE(update_cursor(0));
    const D3DTexture* image = device.image();
    ASSERT_NE(image, nullptr);
    D3DTexture* again = nullptr;
    ASSERT_EQ(D3D_LoadTexture(image->path.c_str(), &again, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
    EXPECT_EQ(again, image);
    EXPECT_EQ(again->refcount, 2);
    release_cursor();
    EXPECT_EQ(device.image(), nullptr);
    EXPECT_EQ(device.hardware_surface(), nullptr);
    EXPECT_EQ(again->refcount, 1);
    again->Release();
}

TEST_F(CursorDevice, MissingImageOrFramesOutsideItShowNothingAndTryAgain)
{
    mouse_cursor().cursor_table[0].image_name = "no_such_cursor_image";
    EXPECT_FALSE(update_cursor(0));
    EXPECT_EQ(device.image(), nullptr);

    // A record whose frames lie beyond the image: logged, everything released.
    mouse_cursor().cursor_table[0] = test::two_frame_cursor_entry(image_file.name());
    mouse_cursor().cursor_table[0].width = 4 * test::cursor_frame_size;
    mouse_cursor().cursor_mode = 1;
    EXPECT_FALSE(update_cursor(0));
    EXPECT_EQ(device.image(), nullptr);
    EXPECT_EQ(device.hardware_surface(), nullptr);
    EXPECT_NE(log_text().find("update_cursor: D3DERR_INVALIDCALL"), std::string::npos) << log_text();

    mouse_cursor().cursor_table[0] = test::two_frame_cursor_entry(image_file.name());
    mouse_cursor().cursor_mode = 1;
    EXPECT_TRUE(update_cursor(0));
}

TEST_F(CursorDevice, SystemCursorEntriesLoadNothing)
{
    mouse_cursor().cursor_table[0].image_name = "*arrow";
    EXPECT_TRUE(update_cursor(0));
    EXPECT_EQ(device.image(), nullptr);
    EXPECT_EQ(device.hardware_surface(), nullptr);
}
