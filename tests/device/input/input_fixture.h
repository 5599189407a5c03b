#pragma once
#include "device/input/di_application.h"
#include "platform/dinput/input_devices.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace orvane::test {

// A live DIApplication with keyboard and mouse bound to a stand-in window, fed through the
// input layer as the shell feeds it.
class input_devices_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        platform::dinput::reset_input_devices();
        platform::dinput::set_raw_input_handler([](HRAWINPUT handle) { DIApplication::OnRawInput(handle); });
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        DIApplication::SetMouseDevice(window);
        DIApplication::SetKeyboardDevice(window);
        di = DIApplication::current();
        ASSERT_NE(di, nullptr);
    }

    void TearDown() override
    {
        DIApplication::Release();
        platform::dinput::set_raw_input_handler(nullptr);
        platform::dinput::reset_input_devices();
    }

    static void key(SDL_Scancode scancode, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = scancode;
        platform::dinput::feed_event(event);
    }

    static void raw_mouse(std::int32_t dx, std::int32_t dy, std::uint16_t flags = 0, std::int16_t wheel = 0)
    {
        RAWMOUSE report{};
        report.lLastX = dx;
        report.lLastY = dy;
        report.usButtonFlags = flags;
        report.usButtonData = static_cast<std::uint16_t>(wheel);
        platform::dinput::deliver_raw_mouse(report);
    }

    // Advances the repeat clock to `t` and polls.
    HRESULT poll_at(double t)
    {
        di->inputClock = t;
        return DIApplication::Poll();
    }

    int window_stand_in = 0;
    void* window = &window_stand_in;
    DIApplication* di = nullptr;
};

} // namespace orvane::test
