#include "platform/dinput/dinput.h"
#include "platform/dinput/input_devices.h"
#include "platform/dinput/xinput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace dinput = orvane::platform::dinput;

namespace {

dinput::pad_description stick_description(std::uint8_t tag, bool gamepad = false)
{
    dinput::pad_description description;
    description.name = "Test stick";
    description.product_guid.Data1 = 0x1234;
    description.instance_guid.Data1 = 0x1234;
    description.instance_guid.Data4[7] = tag;
    description.axes = 4;
    description.buttons = 12;
    description.hats = 1;
    description.gamepad = gamepad;
    return description;
}

class Pads : public testing::Test {
protected:
    void SetUp() override
    {
        dinput::reset_input_devices();
        ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, &direct_input, nullptr), DI_OK);
    }
    void TearDown() override
    {
        if (pad)
            pad->Release();
        direct_input->Release();
        dinput::reset_input_devices();
    }

    // Opens the first enumerated pad as the program does, with the range -1000..1000 on every axis.
    void open_first_pad()
    {
        GUID first{};
        bool found = false;
        struct context_t { GUID* guid; bool* found; } context{&first, &found};
        ASSERT_EQ(direct_input->EnumDevices(
                      DI8DEVCLASS_GAMECTRL,
                      [](const DIDEVICEINSTANCEA* info, void* c) {
                          auto* ctx = static_cast<context_t*>(c);
                          *ctx->guid = info->guidInstance;
                          *ctx->found = true;
                          return DIENUM_STOP;
                      },
                      &context, DIEDFL_ATTACHEDONLY),
                  DI_OK);
        ASSERT_TRUE(found);
        ASSERT_EQ(direct_input->CreateDevice(first, &pad, nullptr), DI_OK);
        ASSERT_EQ(pad->SetDataFormat(&c_dfDIJoystick2), DI_OK);
        ASSERT_EQ(pad->EnumObjects(
                      [](const DIDEVICEOBJECTINSTANCEA* object, void* device) {
                          DIPROPRANGE range{{sizeof(DIPROPRANGE), sizeof(DIPROPHEADER), object->dwType, DIPH_BYID},
                                            -1000, 1000};
                          return static_cast<IDirectInputDevice8A*>(device)->SetProperty(DIPROP::RANGE, &range.diph) ==
                                         DI_OK
                                     ? DIENUM_CONTINUE
                                     : DIENUM_STOP;
                      },
                      pad, DIDFT_AXIS),
                  DI_OK);
        ASSERT_EQ(pad->Acquire(), DI_OK);
    }

    DIJOYSTATE2 read()
    {
        DIJOYSTATE2 state{};
        EXPECT_TRUE(SUCCEEDED(pad->Poll()));
        EXPECT_EQ(pad->GetDeviceState(sizeof state, &state), DI_OK);
        return state;
    }

    IDirectInput8A* direct_input = nullptr;
    IDirectInputDevice8A* pad = nullptr;
};

SDL_Event axis_event(SDL_JoystickID which, int axis, int value)
{
    SDL_Event event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.which = which;
    event.jaxis.axis = static_cast<std::uint8_t>(axis);
    event.jaxis.value = static_cast<std::int16_t>(value);
    return event;
}

TEST_F(Pads, AxesScaleOntoTheSetRangeAndHatsTurnIntoHundredthsOfDegrees)
{
    dinput::attach_pad(7, stick_description(1));
    open_first_pad();

    const struct {
        int raw;
        std::int32_t scaled;
    } axes[] = {{-32768, -1000}, {32767, 1000}, {0, 0}, {-1, 0}, {16384, 500}, {-16384, -500}};
    for (const auto& a : axes) {
        dinput::feed_event(axis_event(7, 0, a.raw));
        EXPECT_EQ(read().lX, a.scaled) << a.raw;
    }
    dinput::feed_event(axis_event(7, 3, 32767));
    EXPECT_EQ(read().lRx, 1000);
    EXPECT_EQ(read().lZ, 0);
    EXPECT_EQ(read().lRz, 0) << "absent axes read 0";

    const struct {
        std::uint8_t bits;
        DWORD pov;
    } hats[] = {{SDL_HAT_UP, 0},         {SDL_HAT_RIGHTUP, 4500},  {SDL_HAT_RIGHT, 9000},
                {SDL_HAT_RIGHTDOWN, 13500}, {SDL_HAT_DOWN, 18000}, {SDL_HAT_LEFTDOWN, 22500},
                {SDL_HAT_LEFT, 27000},    {SDL_HAT_LEFTUP, 31500}, {SDL_HAT_CENTERED, 0xFFFFFFFF}};
    for (const auto& h : hats) {
        SDL_Event event{};
        event.type = SDL_JOYHATMOTION;
        event.jhat.which = 7;
        event.jhat.value = h.bits;
        dinput::feed_event(event);
        EXPECT_EQ(read().rgdwPOV[0], h.pov) << int(h.bits);
    }
    EXPECT_EQ(read().rgdwPOV[1], 0xFFFFFFFFu) << "absent hats read centred";

    SDL_Event button{};
    button.type = SDL_JOYBUTTONDOWN;
    button.jbutton.which = 7;
    button.jbutton.button = 9;
    dinput::feed_event(button);
    EXPECT_EQ(read().rgbButtons[9], 0x80);
    button.type = SDL_JOYBUTTONUP;
    dinput::feed_event(button);
    EXPECT_EQ(read().rgbButtons[9], 0);

    // Pressed and released between two reads: down in the first, up in the next.
    button.type = SDL_JOYBUTTONDOWN;
    dinput::feed_event(button);
    button.type = SDL_JOYBUTTONUP;
    dinput::feed_event(button);
    EXPECT_EQ(read().rgbButtons[9], 0x80);
    EXPECT_EQ(read().rgbButtons[9], 0);
}

TEST_F(Pads, DescribesItselfAndAnswersItsJoystickId)
{
    dinput::attach_pad(3, stick_description(1));
    dinput::attach_pad(4, stick_description(2, true));
    open_first_pad();
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(pad->GetCapabilities(&caps), DI_OK);
    EXPECT_EQ(caps.dwAxes, 4u);
    EXPECT_EQ(caps.dwButtons, 12u);
    EXPECT_EQ(caps.dwPOVs, 1u);
    EXPECT_EQ(caps.dwDevType, DI8DEVTYPE_JOYSTICK | 0x200);
    DIPROPDWORD id{{sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), 0, DIPH_DEVICE}, 99};
    ASSERT_EQ(pad->GetProperty(DIPROP::JOYSTICKID, &id.diph), DI_OK);
    EXPECT_EQ(id.dwData, 0u);
    EXPECT_EQ(dinput::find_pad(4)->joystick_id, 1u);
    DIDEVICEINSTANCEA info{};
    info.dwSize = sizeof info;
    ASSERT_EQ(pad->GetDeviceInfo(&info), DI_OK);
    EXPECT_STREQ(info.tszProductName, "Test stick");
}

TEST_F(Pads, AnUnpluggedPadLosesItsReadsAndCannotBeAcquired)
{
    dinput::attach_pad(7, stick_description(1));
    open_first_pad();
    dinput::detach_pad(7);
    EXPECT_EQ(pad->Poll(), DIERR_INPUTLOST);
    EXPECT_EQ(pad->Acquire(), DIERR_UNPLUGGED);
    GUID unknown{};
    IDirectInputDevice8A* none = nullptr;
    EXPECT_EQ(direct_input->CreateDevice(unknown, &none, nullptr), DIERR_DEVICENOTREG);
}

TEST_F(Pads, GamepadsTakeXInputUserSlotsInTurn)
{
    XINPUT_STATE state{};
    EXPECT_EQ(XInputGetState(0, &state), ERROR_DEVICE_NOT_CONNECTED);
    EXPECT_EQ(XInputGetState(4, &state), ERROR_BAD_ARGUMENTS);
    dinput::attach_pad(10, stick_description(1, true));
    dinput::attach_pad(11, stick_description(2, false)); // a plain joystick takes no slot
    dinput::attach_pad(12, stick_description(3, true));
    EXPECT_EQ(dinput::find_pad(10)->xinput_user, 0);
    EXPECT_EQ(dinput::find_pad(11)->xinput_user, -1);
    EXPECT_EQ(dinput::find_pad(12)->xinput_user, 1);
    dinput::detach_pad(10);
    EXPECT_EQ(XInputGetState(0, &state), ERROR_DEVICE_NOT_CONNECTED);
    XINPUT_CAPABILITIES caps{};
    EXPECT_EQ(XInputGetCapabilities(1, XINPUT_FLAG_GAMEPAD, &caps), ERROR_SUCCESS);
    EXPECT_EQ(caps.Type, XINPUT_DEVTYPE_GAMEPAD);
    dinput::attach_pad(13, stick_description(4, true)); // plugged in later: the free slot 0
    EXPECT_EQ(XInputGetState(0, &state), ERROR_SUCCESS);
}

TEST_F(Pads, ControllerEventsFillTheXInputState)
{
    dinput::attach_pad(20, stick_description(1, true));
    const struct {
        int axis;
        int value;
    } axes[] = {{SDL_CONTROLLER_AXIS_LEFTX, -32768},     {SDL_CONTROLLER_AXIS_LEFTY, -32768},
                {SDL_CONTROLLER_AXIS_RIGHTX, 1000},      {SDL_CONTROLLER_AXIS_RIGHTY, 32767},
                {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 3855}};
    for (const auto& a : axes) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = 20;
        event.caxis.axis = static_cast<std::uint8_t>(a.axis);
        event.caxis.value = static_cast<std::int16_t>(a.value);
        dinput::feed_event(event);
    }
    for (auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_B}) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERBUTTONDOWN;
        event.cbutton.which = 20;
        event.cbutton.button = static_cast<std::uint8_t>(button);
        dinput::feed_event(event);
    }
    SDL_Event release{};
    release.type = SDL_CONTROLLERBUTTONUP;
    release.cbutton.which = 20;
    release.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    dinput::feed_event(release);

    // B went down and up again since the last read: down in this read, up in the next.
    XINPUT_STATE state{};
    ASSERT_EQ(XInputGetState(0, &state), ERROR_SUCCESS);
    EXPECT_EQ(state.Gamepad.wButtons & XINPUT_GAMEPAD_B, XINPUT_GAMEPAD_B);
    ASSERT_EQ(XInputGetState(0, &state), ERROR_SUCCESS);
    const auto& g = state.Gamepad;
    EXPECT_EQ(g.sThumbLX, -32768);
    EXPECT_EQ(g.sThumbLY, 32767) << "SDL counts down positive, XInput up";
    EXPECT_EQ(g.sThumbRX, 1000);
    EXPECT_EQ(g.sThumbRY, -32767);
    EXPECT_EQ(g.bLeftTrigger, 255);
    EXPECT_EQ(g.bRightTrigger, 30);
    EXPECT_EQ(g.wButtons, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START | XINPUT_GAMEPAD_DPAD_LEFT |
                              XINPUT_GAMEPAD_RIGHT_SHOULDER);
    EXPECT_GT(state.dwPacketNumber, 0u);
}

// The whole SDL path with SDL's own virtual game controller: plugged in after start, read
// through XInput and DirectInput, and unplugged again.
TEST_F(Pads, SdlControllersArePickedUpWhenPluggedIn)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    auto pump = [] {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            dinput::feed_event(event);
    };
    pump();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(dinput::attached_pads().size(), 1u);
    const auto& record = dinput::attached_pads().front();
    const auto instance = record.instance_id;
    auto* joystick = static_cast<SDL_Joystick*>(record.sdl_joystick);
    ASSERT_NE(joystick, nullptr);

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    ASSERT_NE(dinput::find_pad(instance)->sdl_controller, nullptr);
    XINPUT_STATE state{};
    ASSERT_EQ(XInputGetState(0, &state), ERROR_SUCCESS);
    EXPECT_EQ(state.Gamepad.sThumbLX, 32767);
    EXPECT_EQ(state.Gamepad.wButtons & XINPUT_GAMEPAD_A, XINPUT_GAMEPAD_A);
    open_first_pad();
    EXPECT_EQ(read().lX, 1000);
    EXPECT_EQ(read().rgbButtons[SDL_CONTROLLER_BUTTON_A], 0x80);

    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_TRUE(dinput::attached_pads().empty());
    EXPECT_EQ(pad->Poll(), DIERR_INPUTLOST);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

} // namespace
