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
        // Started once for the program: a video driver started again after a stop may fail.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, video_driver);
        if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << video_driver << ": " << SDL_GetError();
        video_started = true;
        null_device_test::SetUp();
    }
    void TearDown() override
    {
        if (!video_started)
            return;
        platform::d3d9::show_system_arrow(false);
        null_device_test::TearDown();
    }

    const char* video_driver;
    bool video_started = false;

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
