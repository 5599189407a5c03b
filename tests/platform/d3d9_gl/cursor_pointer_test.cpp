// The device's hardware cursor on the pointer of an X display.
#include "platform/d3d9/cursor_fixture.h"

namespace orvane::test {
namespace {

class CursorPointer : public device_cursor_test {
protected:
    CursorPointer() : device_cursor_test("x11") {}
};

TEST_F(CursorPointer, ShowingPutsTheImageOnThePointerAndANewImageReplacesIt)
{
    IDirect3DSurface9* bitmap = surface(D3DFMT_A8R8G8B8);
    ASSERT_EQ(device->SetCursorProperties(0, 0, bitmap), S_OK);
    bitmap->Release();
    EXPECT_FALSE(device->ShowCursor(TRUE));
    EXPECT_TRUE(device->cursor().on_screen());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    bitmap = surface(D3DFMT_A8R8G8B8);
    ASSERT_EQ(device->SetCursorProperties(1, 1, bitmap), S_OK);
    bitmap->Release();
    EXPECT_TRUE(device->cursor().on_screen());

    EXPECT_TRUE(device->ShowCursor(FALSE));
    EXPECT_FALSE(device->cursor().on_screen());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(CursorPointer, TheHardwareCursorStandsInFrontOfTheSystemArrow)
{
    IDirect3DSurface9* bitmap = surface(D3DFMT_A8R8G8B8);
    ASSERT_EQ(device->SetCursorProperties(0, 0, bitmap), S_OK);
    bitmap->Release();
    platform::d3d9::show_system_arrow(true);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    device->ShowCursor(TRUE);
    EXPECT_TRUE(device->cursor().on_screen());
    device->ShowCursor(FALSE);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    platform::d3d9::show_system_arrow(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(CursorPointer, AReleasedDeviceTakesItsCursorOffThePointer)
{
    IDirect3DSurface9* bitmap = surface(D3DFMT_A8R8G8B8);
    ASSERT_EQ(device->SetCursorProperties(0, 0, bitmap), S_OK);
    bitmap->Release();
    device->ShowCursor(TRUE);
    EXPECT_EQ(device->Release(), 0u);
    device = nullptr;
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

} // namespace
} // namespace orvane::test
