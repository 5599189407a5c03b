#include "input_fixture.h"

#include "support/temp_folder.h"
#include "foundation/log/log.h"

#include <string>

namespace dinput = orvane::platform::dinput;

namespace {

dinput::pad_description pad_description(std::uint8_t tag, bool gamepad)
{
    dinput::pad_description description;
    description.name = gamepad ? "Test controller" : "Test stick";
    description.product_guid.Data1 = gamepad ? 0xC0 : 0x57;
    description.instance_guid = description.product_guid;
    description.instance_guid.Data4[7] = tag;
    description.axes = gamepad ? 6 : 4;
    description.buttons = gamepad ? 15 : 12;
    description.hats = gamepad ? 0 : 1;
    description.gamepad = gamepad;
    return description;
}

class Pad : public orvane::test::input_devices_fixture {
protected:
    void set_stick(std::int32_t id, int x, int y, std::uint8_t hat = SDL_HAT_CENTERED)
    {
        dinput::pad_state state = dinput::find_pad(id)->state;
        state.axes[0] = static_cast<std::int16_t>(x);
        state.axes[1] = static_cast<std::int16_t>(y);
        state.hats[0] = hat;
        dinput::set_pad_state(id, state);
    }
    void set_gamepad(std::int32_t id, const XINPUT_GAMEPAD& gamepad)
    {
        dinput::pad_state state;
        state.gamepad = gamepad;
        dinput::set_pad_state(id, state);
    }
};

TEST_F(Pad, AutomaticChoiceWithoutPadsFindsNothing)
{
    EXPECT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), NO_PAD_FOUND);
    EXPECT_EQ(di->devices & DEVICE_PAD, 0u);
    EXPECT_EQ(di->padMin, 0);
    EXPECT_EQ(di->padMax, 0);
}

TEST_F(Pad, XInputUserZeroWorksWhenThePadIsPluggedInLater)
{
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0), DI_OK);
    ASSERT_NE(di->xinput, nullptr);
    EXPECT_EQ(di->padCaps.dwDevType, 0x215u);
    EXPECT_EQ(di->padCaps.dwFlags, 0u) << "not connected yet";
    EXPECT_EQ(di->padButtons, 10u);
    EXPECT_EQ(di->padMin, -1000);
    EXPECT_EQ(DIApplication::Poll(), NO_PAD_FOUND) << "a missing pad is no error";
    EXPECT_EQ(di->padState.joy.rgdwPOV[0], 0xFFFFFFFFu);

    dinput::attach_pad(40, pad_description(1, true));
    set_gamepad(40, {XINPUT_GAMEPAD_A, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(DIApplication::Poll(), DI_OK);
    EXPECT_EQ(di->xinput->current.buttons, XINPUT_GAMEPAD_A);
    EXPECT_EQ(di->padState.joy.rgbButtons[0], 0x80);
    EXPECT_LT(di->padButtonRepeat[0], 0.0);
    EXPECT_LT(di->xinput->buttonRepeat[12], 0.0);
}

TEST_F(Pad, AutomaticChoicePrefersAnXInputPad)
{
    dinput::attach_pad(1, pad_description(1, false));
    dinput::attach_pad(2, pad_description(2, true));
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    ASSERT_NE(di->xinput, nullptr);
    EXPECT_EQ(di->xinput->userIndex, 0u);
    EXPECT_EQ(di->padCaps.dwFlags, DIDC_ATTACHED);
    EXPECT_EQ(di->pad, nullptr);
}

TEST_F(Pad, XInputTriggersDpadAndSticksReachThePadState)
{
    dinput::attach_pad(5, pad_description(1, true));
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);

    set_gamepad(5, {0, 255, 0, 0, 0, 0, 0});
    DIApplication::Poll();
    EXPECT_EQ(di->xinput->current.buttons, 1u << 16);
    EXPECT_EQ(di->padState.joy.lZ, 1000);

    set_gamepad(5, {0, 255, 255, 0, 0, 0, 0});
    DIApplication::Poll();
    EXPECT_EQ(di->xinput->current.buttons, 3u << 16);
    EXPECT_EQ(di->padState.joy.lZ, 0);

    set_gamepad(5, {0, 30, 31, 0, 0, 0, 0});
    DIApplication::Poll();
    EXPECT_EQ(di->xinput->current.buttons, 1u << 17) << "the threshold is above 30";

    // Up and down together cancel in the hat; their sum -1 is merged into the XInput stick.
    set_gamepad(5, {XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN, 0, 0, 0, 0, 0, 0});
    DIApplication::Poll();
    EXPECT_EQ(di->padState.joy.rgdwPOV[0], 0xFFFFFFFFu);
    EXPECT_EQ(di->xinput->current.stickY, -1);

    set_gamepad(5, {XINPUT_GAMEPAD_DPAD_RIGHT, 0, 0, 0, 0, 0, 0});
    DIApplication::Poll();
    EXPECT_EQ(di->xinput->current.stickX, 32767);
    EXPECT_EQ(di->padState.hatX, 1000);
    EXPECT_EQ(di->padState.stickX, 1000);
    EXPECT_LT(di->padDirectionRepeat[1], 0.0) << "right is newly pressed";

    set_gamepad(5, {0, 0, 0, 0, 32767, 0, 0});
    DIApplication::Poll();
    EXPECT_EQ(di->padState.stickY, -1000) << "stick up is negative y";
    EXPECT_LT(di->padDirectionRepeat[2], 0.0);
}

TEST_F(Pad, DirectInputPadWithTheSmallestJoystickIdIsChosen)
{
    dinput::attach_pad(1, pad_description(1, false)); // joystick id 0
    dinput::attach_pad(2, pad_description(2, false)); // joystick id 1
    dinput::detach_pad(1);
    dinput::attach_pad(3, pad_description(3, false)); // takes the free id 0 again
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    ASSERT_NE(di->pad, nullptr);
    DIDEVICEINSTANCEA info{};
    info.dwSize = sizeof info;
    ASSERT_EQ(di->pad->GetDeviceInfo(&info), DI_OK);
    EXPECT_EQ(info.guidInstance.Data4[7], 3);
    EXPECT_EQ(di->padButtons, 12u);
    EXPECT_EQ(di->padMin, -1000);
    EXPECT_EQ(di->padMax, 1000);
}

TEST_F(Pad, DirectInputStickMergesWithTheHat)
{
    dinput::attach_pad(9, pad_description(1, false));
    const GUID guid = pad_description(1, false).instance_guid;
    ASSERT_EQ(DIApplication::SetPadDevice(window, &guid, 0xFFFFFFFF), DI_OK);

    set_stick(9, 9830, 0); // 300 of 1000
    DIApplication::Poll();
    EXPECT_EQ(di->padState.joy.lX, 300);
    EXPECT_EQ(di->padState.stickX, 300);
    EXPECT_EQ(di->padDirectionRepeat[1], 0.0) << "inside the threshold";

    set_stick(9, 9830, 0, SDL_HAT_RIGHT);
    DIApplication::Poll();
    EXPECT_EQ(di->padState.hatX, 1000);
    EXPECT_EQ(di->padState.stickX, 1000) << "the stick is inside its third: the hat alone";

    set_stick(9, 0, 0, SDL_HAT_UP);
    DIApplication::Poll();
    EXPECT_EQ(di->padState.hatY, -1000);
    EXPECT_EQ(di->padState.stickY, -1000);
}

TEST_F(Pad, AStickThrownAcrossInOnePollDoesNotTriggerTheOtherSide)
{
    dinput::attach_pad(9, pad_description(1, false));
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    set_stick(9, -32768, 0);
    poll_at(0.0);
    EXPECT_DOUBLE_EQ(di->padDirectionRepeat[0], -0.5);
    set_stick(9, 32767, 0);
    poll_at(1.0);
    EXPECT_EQ(di->padDirectionRepeat[0], 0.0);
    EXPECT_EQ(di->padDirectionRepeat[1], 0.0) << "not newly pressed, and never held";
    poll_at(2.0);
    EXPECT_EQ(di->padDirectionRepeat[1], 0.0);
    set_stick(9, 0, 0);
    poll_at(3.0);
    set_stick(9, 32767, 0);
    poll_at(4.0);
    EXPECT_DOUBLE_EQ(di->padDirectionRepeat[1], -4.5) << "through the middle it counts again";
}

// A pad button pressed and released between two polls triggers in the first and reads as
// released in the next, through XInput and through DirectInput alike.
TEST_F(Pad, AButtonTappedBetweenTwoPollsTriggersOnce)
{
    for (const bool gamepad : {true, false}) {
        SCOPED_TRACE(gamepad ? "XInput" : "DirectInput");
        dinput::attach_pad(9, pad_description(1, gamepad));
        ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
        poll_at(0.0);
        dinput::pad_state pressed = dinput::find_pad(9)->state;
        pressed.gamepad.wButtons = XINPUT_GAMEPAD_A;
        pressed.buttons[0] = true;
        dinput::set_pad_state(9, pressed);
        dinput::set_pad_state(9, dinput::pad_state{});
        poll_at(1.0);
        EXPECT_EQ(di->padState.joy.rgbButtons[0], 0x80);
        EXPECT_LT(di->padButtonRepeat[0], 0.0);
        poll_at(1.1);
        EXPECT_EQ(di->padState.joy.rgbButtons[0], 0);
        EXPECT_EQ(di->padButtonRepeat[0], 0.0);
        dinput::detach_pad(9);
    }
}

TEST_F(Pad, AnUnpluggedDirectInputPadReadsAsResetButThePollGoesOn)
{
    dinput::attach_pad(9, pad_description(1, false));
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    set_stick(9, 32767, 0);
    DIApplication::Poll();
    ASSERT_EQ(di->padState.stickX, 1000);
    dinput::detach_pad(9);
    key(SDL_SCANCODE_A, true);
    EXPECT_EQ(DIApplication::Poll(), DIERR_UNPLUGGED);
    EXPECT_EQ(di->padState.stickX, 0);
    EXPECT_EQ(di->padState.joy.rgdwPOV[0], 0xFFFFFFFFu);
    EXPECT_EQ(di->prevPadState.stickX, 1000);
    EXPECT_LT(di->keyRepeat[0x1E], 0.0) << "the repeat state is still updated";
}

TEST_F(Pad, AnInactiveWindowResetsThePadStates)
{
    dinput::attach_pad(5, pad_description(1, true));
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    set_gamepad(5, {XINPUT_GAMEPAD_B, 0, 0, 0, 0, 0, 0});
    DIApplication::Poll();
    dinput::set_input_focus(false);
    DIApplication::Poll();
    EXPECT_EQ(di->xinput->current.buttons, 0u);
    EXPECT_EQ(di->xinput->previous.buttons, XINPUT_GAMEPAD_B);
    EXPECT_EQ(di->padState.joy.rgbButtons[1], 0);
    EXPECT_EQ(di->prevPadState.joy.rgbButtons[1], 0x80);
}

std::string log_text()
{
    return orvane::test::read_file_bytes(orvane::log_file_path());
}

TEST_F(Pad, ReportDescribesTheChosenPad)
{
    orvane::log_start();
    DIApplication::ReportDevices();
    EXPECT_EQ(log_text(), "no devices.\r\n");

    orvane::log_start();
    dinput::attach_pad(9, pad_description(1, false));
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    DIApplication::ReportDevices();
    EXPECT_EQ(log_text(), "DirectInput\r\n"
                          "  Device name: Test stick(Test stick)\r\n"
                          "  Firmware Revision: 0\r\n"
                          "  Hardware Revision: 0\r\n"
                          "  Driver Version: 0\r\n"
                          "Device Type: joystick (0x14, sub:0x02)\r\n"
                          "Axes: 4\r\n"
                          "Buttons: 12\r\n"
                          "POVs: 1\r\n");

    orvane::log_start();
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 2), DI_OK);
    DIApplication::ReportDevices();
    EXPECT_EQ(log_text(), "XInput\r\n"
                          "  User index: 2\r\n"
                          "Device Type: game pad (0x15, sub:0x02)\r\n"
                          "Axes: 5\r\n"
                          "Buttons: 10\r\n"
                          "POVs: 1\r\n");
}

} // namespace
