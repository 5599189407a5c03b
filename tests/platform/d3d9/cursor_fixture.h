#pragma once
#include "platform/d3d9/device_cursor.h"
#include "platform/d3d9/null_device.h"

#include <SDL.h>

#include <cstring>

namespace orvane::test {

// A null device with SDL's video on the given driver.
class device_cursor_test : public null_device_test {
protected:
    explicit device_cursor_test(const char* video_driver) : video_driver(video_driver) {}

    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, video_driver);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        null_device_test::SetUp();
    }
    void TearDown() override
    {
        platform::d3d9::show_system_arrow(false);
        null_device_test::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    const char* video_driver;

    // A 4 x 2 surface of the format, its first pixel 0xFF112233.
    IDirect3DSurface9* surface(D3DFORMAT format)
    {
        IDirect3DSurface9* made = nullptr;
        EXPECT_EQ(device->CreateOffscreenPlainSurface(4, 2, format, D3DPOOL_SYSTEMMEM, &made, nullptr), S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(made->LockRect(&locked, nullptr, 0), S_OK);
        std::memset(locked.pBits, 0, std::size_t(locked.Pitch) * 2);
        if (format == D3DFMT_A8R8G8B8)
            *static_cast<std::uint32_t*>(locked.pBits) = 0xFF112233;
        made->UnlockRect();
        return made;
    }
};

} // namespace orvane::test
