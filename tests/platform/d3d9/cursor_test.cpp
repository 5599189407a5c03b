// The device's hardware cursor and the system arrow on SDL's offscreen video driver.
#include "platform/d3d9/cursor_fixture.h"

namespace orvane::test {
namespace {

class DeviceCursor : public device_cursor_test {
protected:
    DeviceCursor() : device_cursor_test("offscreen") {}
};

TEST_F(DeviceCursor, TheImageIsCopiedWithItsHotSpot)
{
    IDirect3DSurface9* bitmap = surface(D3DFMT_A8R8G8B8);
    ASSERT_EQ(device->SetCursorProperties(3, 1, bitmap), S_OK);
    bitmap->Release(); // the device keeps its own copy
    const auto& image = device->cursor().image();
    EXPECT_EQ(image.width, 4u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(image.hot_x, 3u);
    EXPECT_EQ(image.hot_y, 1u);
    ASSERT_EQ(image.pixels.size(), 8u);
    EXPECT_EQ(image.pixels[0], 0xFF112233u);
    EXPECT_EQ(image.pixels[1], 0u);
}

TEST_F(DeviceCursor, OtherFormatsHotSpotsOutsideAndNoSurfaceAreRefused)
{
    IDirect3DSurface9* wrong = surface(D3DFMT_A1R5G5B5);
    IDirect3DSurface9* right = surface(D3DFMT_A8R8G8B8);
    EXPECT_EQ(device->SetCursorProperties(0, 0, wrong), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->SetCursorProperties(4, 0, right), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->SetCursorProperties(0, 2, right), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->SetCursorProperties(0, 0, nullptr), D3DERR_INVALIDCALL);
    EXPECT_TRUE(device->cursor().image().pixels.empty());
    wrong->Release();
    right->Release();
}

TEST_F(DeviceCursor, WithoutColourCursorsTheImageIsKeptAndTheArrowStays)
{
    // The offscreen driver makes no colour cursors.
    IDirect3DSurface9* bitmap = surface(D3DFMT_A8R8G8B8);
    ASSERT_EQ(device->SetCursorProperties(0, 0, bitmap), S_OK);
    bitmap->Release();
    EXPECT_FALSE(device->ShowCursor(TRUE));
    EXPECT_TRUE(device->ShowCursor(TRUE));
    EXPECT_TRUE(device->cursor().visible());
    EXPECT_FALSE(device->cursor().on_screen());
    EXPECT_EQ(device->cursor().image().pixels[0], 0xFF112233u);
    platform::d3d9::show_system_arrow(true);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_TRUE(device->ShowCursor(FALSE));
}

} // namespace
} // namespace orvane::test
