#include "platform/dinput/dik.h"
#include "platform/dinput/dinput.h"
#include "platform/dinput/input_devices.h"
#include "platform/dinput/raw_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace dinput = orvane::platform::dinput;

namespace {

SDL_Event key_event(SDL_Scancode scancode, bool down, bool repeat = false)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event focus_event(bool gained)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

class InputLayer : public testing::Test {
protected:
    void SetUp() override { dinput::reset_input_devices(); }
    void TearDown() override
    {
        dinput::set_raw_input_handler(nullptr);
        RAWINPUTDEVICE remove{1, 2, RIDEV_REMOVE, nullptr};
        RegisterRawInputDevices(&remove, 1, sizeof remove);
        dinput::reset_input_devices();
    }
};

TEST_F(InputLayer, KeysLandOnTheirDirectInputCodes)
{
    const struct {
        SDL_Scancode scancode;
        int dik;
    } cases[] = {
        {SDL_SCANCODE_LCTRL, 29},  {SDL_SCANCODE_RCTRL, 157}, {SDL_SCANCODE_LSHIFT, 42},
        {SDL_SCANCODE_RSHIFT, 54}, {SDL_SCANCODE_LALT, 56},   {SDL_SCANCODE_RALT, 184},
        {SDL_SCANCODE_UP, 200},    {SDL_SCANCODE_LEFT, 203},  {SDL_SCANCODE_RIGHT, 205},
        {SDL_SCANCODE_DOWN, 208},  {SDL_SCANCODE_KP_8, 72},   {SDL_SCANCODE_KP_9, 73},
        {SDL_SCANCODE_KP_7, 71},   {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_LGUI, 219},
        {SDL_SCANCODE_RGUI, 220},  {SDL_SCANCODE_APPLICATION, 221}, {SDL_SCANCODE_ESCAPE, 1},
        {SDL_SCANCODE_Z, 44},      {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_INTERNATIONAL3, 0x7D},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dik);
        dinput::feed_event(key_event(c.scancode, true));
        EXPECT_EQ(dinput::key_states()[c.dik], 0x80);
        dinput::feed_event(key_event(c.scancode, false));
        EXPECT_EQ(dinput::key_states()[c.dik], 0);
    }
    EXPECT_EQ(dinput::dik_from_scancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(dinput::dik_from_scancode(-1), 0);
    EXPECT_EQ(dinput::dik_from_scancode(SDL_NUM_SCANCODES), 0);
}

TEST_F(InputLayer, KeyRepeatEventsChangeNothing)
{
    dinput::feed_event(key_event(SDL_SCANCODE_A, true));
    dinput::feed_event(key_event(SDL_SCANCODE_A, false, /*repeat=*/true));
    EXPECT_EQ(dinput::key_states()[0x1E], 0x80);
}

struct keyboard_fixture : InputLayer {
    IDirectInput8A* direct_input = nullptr;
    IDirectInputDevice8A* keyboard = nullptr;
    std::uint8_t keys[256] = {};

    void SetUp() override
    {
        InputLayer::SetUp();
        ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, &direct_input, nullptr), DI_OK);
        ASSERT_EQ(direct_input->CreateDevice(GUID_SysKeyboard, &keyboard, nullptr), DI_OK);
        ASSERT_EQ(keyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);
        ASSERT_EQ(keyboard->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND), DI_OK);
    }
    void TearDown() override
    {
        keyboard->Release();
        direct_input->Release();
        InputLayer::TearDown();
    }
};

TEST_F(keyboard_fixture, ReadsOnlyWhileAcquiredInTheForeground)
{
    EXPECT_EQ(keyboard->GetDeviceState(256, keys), DIERR_NOTACQUIRED);
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
    dinput::feed_event(key_event(SDL_SCANCODE_RCTRL, true));
    EXPECT_TRUE(SUCCEEDED(keyboard->Poll()));
    ASSERT_EQ(keyboard->GetDeviceState(256, keys), DI_OK);
    EXPECT_EQ(keys[DIK_RCONTROL], 0x80);
    EXPECT_EQ(keyboard->GetDeviceState(255, keys), DIERR_INVALIDPARAM);

    // Losing the focus drops the acquisition and the keys held at that moment.
    dinput::feed_event(focus_event(false));
    EXPECT_EQ(keyboard->Poll(), DIERR_INPUTLOST);
    EXPECT_EQ(keyboard->Acquire(), DIERR_OTHERAPPHASPRIO);
    dinput::feed_event(focus_event(true));
    EXPECT_EQ(keyboard->Poll(), DIERR_NOTACQUIRED);
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
    ASSERT_EQ(keyboard->GetDeviceState(256, keys), DI_OK);
    EXPECT_EQ(keys[DIK_RCONTROL], 0);
}

// A key that went down since the last read reads as down in this read, even when it is up
// again by then, and as up in the next; a held key reads as down in every read; presses made
// before an acquisition are not carried into it.
TEST_F(keyboard_fixture, AKeyTappedBetweenTwoReadsReadsDownOnceThenUp)
{
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
    dinput::feed_event(key_event(SDL_SCANCODE_SPACE, true));
    dinput::feed_event(key_event(SDL_SCANCODE_SPACE, false));
    dinput::feed_event(key_event(SDL_SCANCODE_RETURN, true));
    ASSERT_EQ(keyboard->GetDeviceState(256, keys), DI_OK);
    EXPECT_EQ(keys[DIK_SPACE], 0x80) << "the tap";
    EXPECT_EQ(keys[DIK_RETURN], 0x80);
    ASSERT_EQ(keyboard->GetDeviceState(256, keys), DI_OK);
    EXPECT_EQ(keys[DIK_SPACE], 0) << "released in the next read";
    EXPECT_EQ(keys[DIK_RETURN], 0x80) << "held";

    // Two taps between reads are one down read.
    for (int tap = 0; tap < 2; ++tap) {
        dinput::feed_event(key_event(SDL_SCANCODE_SPACE, true));
        dinput::feed_event(key_event(SDL_SCANCODE_SPACE, false));
    }
    ASSERT_EQ(keyboard->GetDeviceState(256, keys), DI_OK);
    EXPECT_EQ(keys[DIK_SPACE], 0x80);
    ASSERT_EQ(keyboard->GetDeviceState(256, keys), DI_OK);
    EXPECT_EQ(keys[DIK_SPACE], 0);

    dinput::feed_event(key_event(SDL_SCANCODE_SPACE, true));
    dinput::feed_event(key_event(SDL_SCANCODE_SPACE, false));
    ASSERT_EQ(keyboard->Unacquire(), DI_OK);
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
    ASSERT_EQ(keyboard->GetDeviceState(256, keys), DI_OK);
    EXPECT_EQ(keys[DIK_SPACE], 0) << "tapped before the acquisition";
}

TEST_F(keyboard_fixture, ABrokenKeyboardFailsItsReadsAndAcquisitions)
{
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
    dinput::set_keyboard_failure(E_FAIL);
    EXPECT_EQ(keyboard->Poll(), DIERR_INPUTLOST);
    EXPECT_EQ(keyboard->Acquire(), E_FAIL);
    dinput::set_keyboard_failure(S_OK);
    EXPECT_EQ(keyboard->Acquire(), DI_OK);
}

TEST_F(keyboard_fixture, DescribesItselfAsAKeyboard)
{
    DIDEVCAPS caps{};
    EXPECT_EQ(keyboard->GetCapabilities(&caps), DIERR_INVALIDPARAM); // size not set
    caps.dwSize = sizeof caps;
    ASSERT_EQ(keyboard->GetCapabilities(&caps), DI_OK);
    EXPECT_EQ(caps.dwDevType & 0xFF, DI8DEVTYPE_KEYBOARD);
    EXPECT_EQ(caps.dwFlags, DIDC_ATTACHED);
}

std::vector<RAWMOUSE> reports;
void keep_report(HRAWINPUT handle)
{
    std::uint32_t size = 0;
    ASSERT_EQ(GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)), 0u);
    RAWINPUT input{};
    ASSERT_EQ(size, sizeof input);
    ASSERT_EQ(GetRawInputData(handle, RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER)), size);
    EXPECT_EQ(input.header.dwType, RIM_TYPEMOUSE);
    reports.push_back(input.mouse);
}

TEST_F(InputLayer, MouseEventsBecomeRawReportsWhileRegistered)
{
    reports.clear();
    dinput::set_raw_input_handler(keep_report);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 5;
    motion.motion.yrel = -3;
    dinput::feed_event(motion);
    EXPECT_TRUE(reports.empty()) << "nothing before the mouse is registered";

    RAWINPUTDEVICE mouse{1, 2, 0, nullptr};
    ASSERT_TRUE(RegisterRawInputDevices(&mouse, 1, sizeof mouse));
    dinput::feed_event(motion);

    const struct {
        std::uint8_t sdl_button;
        bool down;
        std::uint16_t flags;
        int index;
    } buttons[] = {
        {SDL_BUTTON_LEFT, true, RI_MOUSE_LEFT_BUTTON_DOWN, 0},
        {SDL_BUTTON_RIGHT, true, RI_MOUSE_RIGHT_BUTTON_DOWN, 1},
        {SDL_BUTTON_MIDDLE, false, RI_MOUSE_MIDDLE_BUTTON_UP, 2},
        {SDL_BUTTON_X1, true, RI_MOUSE_BUTTON_4_DOWN, 3},
        {SDL_BUTTON_X2, false, RI_MOUSE_BUTTON_5_UP, 4},
    };
    for (const auto& b : buttons) {
        SDL_Event event{};
        event.type = b.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = b.sdl_button;
        dinput::feed_event(event);
        EXPECT_EQ(dinput::mouse_button_down(b.index), b.down);
    }
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    dinput::feed_event(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    dinput::feed_event(wheel);

    ASSERT_EQ(reports.size(), 8u);
    EXPECT_EQ(reports[0].lLastX, 5);
    EXPECT_EQ(reports[0].lLastY, -3);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(reports[1 + i].usButtonFlags, buttons[i].flags);
    EXPECT_EQ(reports[6].usButtonFlags, RI_MOUSE_WHEEL);
    EXPECT_EQ(static_cast<std::int16_t>(reports[6].usButtonData), -240);
    EXPECT_EQ(static_cast<std::int16_t>(reports[7].usButtonData), 240);
}

TEST_F(InputLayer, ThePointerPositionFollowsMotionMovesAndTheWindowEdge)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 120;
    motion.motion.y = 45;
    dinput::feed_event(motion);
    EXPECT_EQ(dinput::pointer_position().x, 120);
    EXPECT_EQ(dinput::pointer_position().y, 45);
    dinput::move_pointer(10, 20);
    EXPECT_EQ(dinput::pointer_position().x, 10);
    EXPECT_EQ(dinput::pointer_position().y, 20);
    EXPECT_FALSE(dinput::consume_pointer_move(10, 20)) << "no window: nothing was warped";

    SDL_Event edge{};
    edge.type = SDL_WINDOWEVENT;
    edge.window.event = SDL_WINDOWEVENT_LEAVE;
    dinput::feed_event(edge);
    EXPECT_FALSE(dinput::pointer_in_window());
    edge.window.event = SDL_WINDOWEVENT_ENTER;
    dinput::feed_event(edge);
    EXPECT_TRUE(dinput::pointer_in_window());
}

TEST_F(InputLayer, RawInputDataRefusesShortBuffersAndOtherDevices)
{
    RAWINPUT input{};
    input.header.dwSize = sizeof input;
    std::uint32_t size = 4;
    std::uint8_t small[4];
    EXPECT_EQ(GetRawInputData(&input, RID_INPUT, small, &size, sizeof(RAWINPUTHEADER)), 0xFFFFFFFFu);
    EXPECT_EQ(GetRawInputData(nullptr, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)), 0xFFFFFFFFu);
    RAWINPUTDEVICE keyboard{1, 6, 0, nullptr};
    EXPECT_FALSE(RegisterRawInputDevices(&keyboard, 1, sizeof keyboard));
    EXPECT_FALSE(dinput::mouse_registered());
}

} // namespace
