#include "input_fixture.h"

#include "platform/dinput/dik.h"

namespace dinput = orvane::platform::dinput;

namespace {

using Input = orvane::test::input_devices_fixture;

TEST(DIApplicationLifecycle, InitializeStartsCleanAndReleaseEmptiesThePointer)
{
    DIApplication::Release(); // safe without an instance
    ASSERT_EQ(DIApplication::Initialize(), DI_OK);
    auto* di = DIApplication::current();
    ASSERT_NE(di, nullptr);
    EXPECT_EQ(di->devices, 0u);
    EXPECT_EQ(di->pollCount, 1u);
    EXPECT_EQ(di->padThreshold, 500);
    EXPECT_EQ(di->padState.joy.rgdwPOV[0], 0xFFFFFFFFu);
    EXPECT_EQ(di->prevPadState.joy.rgdwPOV[3], 0xFFFFFFFFu);
    EXPECT_EQ(DIApplication::Initialize(), DI_OK) << "a second start replaces the first";
    DIApplication::Release();
    EXPECT_EQ(DIApplication::current(), nullptr);
    EXPECT_EQ(DIApplication::Poll(), E_FAIL);
    EXPECT_EQ(DIApplication::SetAcquire(DEVICE_ALL, 1), E_FAIL);
}

TEST_F(Input, SetsUpKeyboardAndMouseWithTheFixedRepeatTiming)
{
    EXPECT_EQ(di->devices, DEVICE_KEYBOARD | DEVICE_MOUSE);
    EXPECT_DOUBLE_EQ(di->repeatDelay, 0.5);
    EXPECT_DOUBLE_EQ(di->repeatInterval, 0.04);
    EXPECT_EQ(di->mouseCaps.dwSize, 44u);
    EXPECT_EQ(di->mouseCaps.dwDevType, 0x112u);
    EXPECT_EQ(di->mouseCaps.dwAxes, 3u);
    EXPECT_EQ(di->mouseCaps.dwButtons, 5u);
    EXPECT_EQ(di->wheelNotch, 120);
    EXPECT_EQ(di->wheelStep, 60);
    EXPECT_EQ(di->wheelRearm, 59);
}

TEST_F(Input, AMouseWithoutAWheelHasNoWheelSteps)
{
    dinput::set_mouse_facts({3, false, false});
    DIApplication::SetMouseDevice(window);
    EXPECT_EQ(di->mouseCaps.dwAxes, 2u);
    EXPECT_EQ(di->wheelNotch, 0);
    EXPECT_EQ(di->wheelStep, 0);
    EXPECT_EQ(di->wheelRearm, 0);
}

TEST_F(Input, KeysAreSampledPerPollAndPollCountSkipsZero)
{
    key(SDL_SCANCODE_LCTRL, true);
    ASSERT_EQ(DIApplication::Poll(), DI_OK);
    EXPECT_EQ(di->keys[DIK_LCONTROL], 0x80);
    EXPECT_EQ(di->pollCount, 2u);
    di->pollCount = 0xFFFFFFFF;
    DIApplication::Poll();
    EXPECT_EQ(di->pollCount, 1u);
    EXPECT_EQ(di->prevKeys[DIK_LCONTROL], 0x80);
}

// A key or mouse button pressed and released between two polls (a tap shorter than a frame)
// triggers in the first poll and reads as released in the next, as one held over a poll does.
TEST_F(Input, ATapBetweenTwoPollsTriggersOnceAndIsReleasedInTheNext)
{
    const struct {
        const char* name;
        void (*tap)();
        bool (*down)(const DIApplication&);
        double (*repeat)(const DIApplication&);
    } devices[] = {
        {"key",
         [] {
             key(SDL_SCANCODE_RETURN, true);
             key(SDL_SCANCODE_RETURN, false);
         },
         [](const DIApplication& d) { return (d.keys[DIK_RETURN] & 0x80) != 0; },
         [](const DIApplication& d) { return d.keyRepeat[DIK_RETURN]; }},
        {"left button",
         [] {
             raw_mouse(0, 0, RI_MOUSE_LEFT_BUTTON_DOWN);
             raw_mouse(0, 0, RI_MOUSE_LEFT_BUTTON_UP);
         },
         [](const DIApplication& d) { return (d.mouse.rgbButtons[0] & 0x80) != 0; },
         [](const DIApplication& d) { return d.mouseRepeat[0]; }},
        {"fifth button",
         [] {
             raw_mouse(0, 0, RI_MOUSE_BUTTON_5_DOWN);
             raw_mouse(3, 0, RI_MOUSE_BUTTON_5_UP);
         },
         [](const DIApplication& d) { return (d.mouse.rgbButtons[4] & 0x80) != 0; },
         [](const DIApplication& d) { return d.mouseRepeat[4]; }},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        device.tap();
        poll_at(1.0);
        EXPECT_TRUE(device.down(*di));
        EXPECT_LT(device.repeat(*di), 0.0) << "triggered";
        poll_at(1.1);
        EXPECT_FALSE(device.down(*di));
        EXPECT_EQ(device.repeat(*di), 0.0);
    }
}

TEST_F(Input, AMouseTapIsDroppedWithTheOtherInputOfAnInactiveWindow)
{
    raw_mouse(0, 0, RI_MOUSE_RIGHT_BUTTON_DOWN);
    raw_mouse(0, 0, RI_MOUSE_RIGHT_BUTTON_UP);
    dinput::set_input_focus(false);
    DIApplication::Poll();
    dinput::set_input_focus(true);
    DIApplication::Poll();
    EXPECT_EQ(di->mouse.rgbButtons[1], 0);
}

TEST_F(Input, KeyTriggerIsTheEdgeOfTheLatestPoll)
{
    key(SDL_SCANCODE_RETURN, true);
    DIApplication::Poll();
    EXPECT_TRUE(DIApplication::IsKeyTrigger(di, DIK_RETURN));
    EXPECT_FALSE(DIApplication::IsKeyTrigger(di, DIK_RETURN + 256)) << "codes above 255";
    EXPECT_FALSE(DIApplication::IsKeyTrigger(di, 256));
    DIApplication::Poll();
    EXPECT_FALSE(DIApplication::IsKeyTrigger(di, DIK_RETURN)) << "held in both polls";
    key(SDL_SCANCODE_RETURN, false);
    DIApplication::Poll();
    EXPECT_FALSE(DIApplication::IsKeyTrigger(di, DIK_RETURN)) << "released in this poll";
    EXPECT_FALSE(DIApplication::IsKeyTrigger(nullptr, DIK_RETURN));
}

TEST_F(Input, AHeldKeyTriggersThenRepeatsAfterTheDelayAndEveryInterval)
{
    key(SDL_SCANCODE_DOWN, true);
    const struct {
        double t;
        double value;
    } polls[] = {
        {0.00, -0.50}, // newly pressed: triggered, first repeat at 0.5
        {0.25, 0.50},  // held
        {0.49, 0.50},
        {0.50, -0.54}, // repeat time reached
        {0.53, 0.54},
        {0.54, -0.58},
        {0.60, -0.64}, // late polls still repeat once per poll
    };
    for (const auto& p : polls) {
        poll_at(p.t);
        EXPECT_NEAR(di->keyRepeat[DIK_DOWN], p.value, 1e-9) << "t=" << p.t;
    }
    key(SDL_SCANCODE_DOWN, false);
    poll_at(0.61);
    EXPECT_EQ(di->keyRepeat[DIK_DOWN], 0.0);
}

TEST_F(Input, WithoutClockAdvanceAHeldKeyNeverRepeats)
{
    key(SDL_SCANCODE_UP, true);
    poll_at(2.0);
    for (int i = 0; i < 5; ++i) {
        DIApplication::Poll();
        EXPECT_DOUBLE_EQ(di->keyRepeat[DIK_UP], 2.5);
    }
}

TEST_F(Input, AnInactiveWindowReadsNothingButStillRotatesThePreviousStates)
{
    key(SDL_SCANCODE_LSHIFT, true);
    raw_mouse(4, 0, RI_MOUSE_LEFT_BUTTON_DOWN);
    DIApplication::Poll();
    ASSERT_EQ(di->keys[DIK_LSHIFT], 0x80);
    raw_mouse(7, 7);
    dinput::set_input_focus(false);
    DIApplication::Poll();
    EXPECT_EQ(di->keys[DIK_LSHIFT], 0);
    EXPECT_EQ(di->prevKeys[DIK_LSHIFT], 0x80) << "held keys show as released in the first inactive poll";
    EXPECT_EQ(di->mouse.rgbButtons[0], 0);
    EXPECT_EQ(di->prevMouse.rgbButtons[0], 0x80);
    EXPECT_EQ(di->mouseAccumulator->lX, 0) << "the accumulator is cleared";
    EXPECT_EQ(di->mouseAccumulator->rgbButtons[0], 0);
    EXPECT_EQ(di->keyRepeat[DIK_LSHIFT], 0.0);

    // Back in front: the keyboard is reacquired by the poll itself.
    dinput::set_input_focus(true);
    key(SDL_SCANCODE_LSHIFT, true);
    EXPECT_EQ(DIApplication::Poll(), DI_OK);
    EXPECT_EQ(di->keys[DIK_LSHIFT], 0x80);
}

TEST_F(Input, AnUnreadableKeyboardEndsThePollEarly)
{
    raw_mouse(5, 0);
    dinput::set_keyboard_failure(E_FAIL);
    EXPECT_EQ(DIApplication::Poll(), E_FAIL);
    EXPECT_EQ(di->mouse.lX, 0) << "the mouse keeps its previous sample";
    EXPECT_EQ(di->mouseAccumulator->lX, 5);
    dinput::set_keyboard_failure(S_OK);
    EXPECT_EQ(DIApplication::Poll(), DI_OK);
    EXPECT_EQ(di->mouse.lX, 5);
}

TEST_F(Input, MouseMotionAndWheelGatherBetweenPolls)
{
    raw_mouse(3, -2);
    raw_mouse(4, 1, RI_MOUSE_WHEEL, 120);
    raw_mouse(0, 0, RI_MOUSE_WHEEL, -240);
    DIApplication::Poll();
    EXPECT_EQ(di->mouse.lX, 7);
    EXPECT_EQ(di->mouse.lY, -1);
    EXPECT_EQ(di->mouse.lZ, -120);
    DIApplication::Poll();
    EXPECT_EQ(di->mouse.lX, 0) << "motion is per poll";
    EXPECT_EQ(di->prevMouse.lX, 7);
}

TEST_F(Input, RawButtonFlagsOnlyChangeAButtonAwayFromItsState)
{
    di->inputChanged = 0;
    raw_mouse(0, 0, RI_MOUSE_RIGHT_BUTTON_UP);
    EXPECT_EQ(di->inputChanged, 0) << "an up button stays up";
    raw_mouse(0, 0, RI_MOUSE_RIGHT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_UP);
    EXPECT_EQ(di->mouseAccumulator->rgbButtons[1], 0x80) << "up becomes down";
    EXPECT_EQ(di->inputChanged, 1);
    raw_mouse(0, 0, RI_MOUSE_RIGHT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_UP);
    EXPECT_EQ(di->mouseAccumulator->rgbButtons[1], 0) << "down becomes up";
    raw_mouse(0, 0, RI_MOUSE_BUTTON_5_DOWN);
    DIApplication::Poll();
    EXPECT_EQ(di->mouse.rgbButtons[4], 0x80);
    EXPECT_LT(di->mouseRepeat[4], 0.0);
}

TEST_F(Input, SwappedButtonsExchangeLeftAndRightInThePolledState)
{
    dinput::set_mouse_facts({5, true, true});
    DIApplication::SetMouseDevice(window);
    raw_mouse(0, 0, RI_MOUSE_LEFT_BUTTON_DOWN);
    DIApplication::Poll();
    EXPECT_EQ(di->mouse.rgbButtons[0], 0);
    EXPECT_EQ(di->mouse.rgbButtons[1], 0x80);
}

TEST_F(Input, RefreshTakesTheButtonsFromTheSystemAndDropsMotionButKeepsATapNotYetPolled)
{
    raw_mouse(9, 9, RI_MOUSE_LEFT_BUTTON_DOWN);
    di->mouseAccumulator->rgbButtons[6] = 0x80;
    dinput::set_mouse_button(0, false);
    dinput::set_mouse_button(2, true);
    di->inputChanged = 0;
    DIApplication::Refresh();
    EXPECT_EQ(di->inputChanged, 1);
    EXPECT_EQ(di->mouse.lX, 0);
    EXPECT_EQ(di->mouse.rgbButtons[0], 0);
    EXPECT_EQ(di->mouse.rgbButtons[2], 0x80);
    EXPECT_EQ(di->mouse.rgbButtons[6], 0);
    // The left tap came after the last poll: a menu opening does not swallow it.
    DIApplication::Poll();
    EXPECT_EQ(di->prevMouse.rgbButtons[0], 0);
    EXPECT_EQ(di->mouse.rgbButtons[0], 0x80);
    EXPECT_EQ(di->mouse.rgbButtons[2], 0x80) << "the held button is no fresh press";
    EXPECT_EQ(di->prevMouse.rgbButtons[2], 0x80);
}

TEST_F(Input, RawReportsWithoutAnInstanceOrOfOtherDevicesAreIgnored)
{
    RAWINPUT keyboard_report{};
    keyboard_report.header = {RIM_TYPEKEYBOARD, sizeof(RAWINPUT)};
    keyboard_report.mouse.lLastX = 50;
    EXPECT_EQ(DIApplication::OnRawInput(&keyboard_report), 1);
    RAWINPUT short_report{};
    short_report.header = {RIM_TYPEMOUSE, 4};
    EXPECT_EQ(DIApplication::OnRawInput(&short_report), 1);
    EXPECT_EQ(DIApplication::OnRawInput(nullptr), 1);
    EXPECT_EQ(di->mouseAccumulator->lX, 0);
    DIApplication::Release();
    raw_mouse(1, 1);
    RAWINPUT mouse_report{};
    mouse_report.header = {RIM_TYPEMOUSE, sizeof(RAWINPUT)};
    EXPECT_EQ(DIApplication::OnRawInput(&mouse_report), 1);
}

TEST_F(Input, MotionSumsSaturateInsteadOfOverflowing)
{
    raw_mouse(INT32_MAX, INT32_MIN);
    raw_mouse(INT32_MAX, INT32_MIN);
    DIApplication::Poll();
    EXPECT_EQ(di->mouse.lX, INT32_MAX);
    EXPECT_EQ(di->mouse.lY, INT32_MIN);
}

} // namespace
