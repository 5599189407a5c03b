#include "d3d_app_fixture.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/window.h"
#include "scene/objects/free_camera_input.h"
#include "scene/objects/object.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

using graphic::raw_camera_t;
using namespace pellis;

constexpr float turn_degree = std::numbers::pi_v<float> / 180;

// Input states fed straight into the device record, over a 640 x 480 window on the null device.
class FreeCameraInput : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        platform::dinput::reset_input_devices();
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
        platform::win::use_headless_video();
        window = platform::win::create_main_window("camera", 640, 480, DefWindowProc);
        ASSERT_NE(window, nullptr);
        input->window = window;
        input->devices = DEVICE_KEYBOARD | DEVICE_MOUSE;
        // A level camera at the target, so that each step's change reads directly.
        field_setting() = core::SFieldSetting();
        field_setting().camera = raw_camera_t{};
    }
    void TearDown() override
    {
        DIApplication::Release();
        platform::dinput::reset_input_devices();
        d3d_app_test::TearDown();
    }

    // The next poll: the state before becomes the previous one.
    void poll()
    {
        input->prevMouse = input->mouse;
        input->prevKeys = input->keys;
        input->mousePresses = 0;
        input->mouse.lZ = 0;
    }
    void press(int button)
    {
        input->mouse.rgbButtons[button] = 0x80;
        input->mousePresses |= std::uint8_t(1u << button);
    }

    DIApplication* input = nullptr;
    HWND window = nullptr;
};

TEST_F(FreeCameraInput, StickAndKeysMakeADirection)
{
    struct case_t {
        const char* what;
        int stick_x, stick_y;
        std::vector<std::uint8_t> keys;
        bool some;
        std::pair<int, int> direction;
    };
    const case_t cases[] = {
        {"inside the dead zone", 499, -499, {}, false, {}},
        {"at its edge", 500, 0, {}, true, {500, 0}},
        {"up and down cancel", 0, 0, {DIK_UP, DIK_DOWN}, false, {}},
        {"keypad 5 alone", 0, 0, {DIK_NUMPAD5}, true, {0, 1000}},
        {"keypad 9", 0, 0, {DIK_NUMPAD9}, true, {1000, -1000}},
        {"stick and key add up", 600, 0, {DIK_RIGHT}, true, {1600, 0}},
        {"a key over a stick in the dead zone", 300, 0, {DIK_LEFT}, true, {-1000, 0}},
    };
    for (const case_t& c : cases) {
        input->keys = {};
        for (std::uint8_t key : c.keys)
            input->keys[key] = 0x80;
        input->padState.stickX = c.stick_x;
        input->padState.stickY = c.stick_y;
        std::pair<int, int> out{-1, -1};
        const std::pair<int, int>* got = GetStickDirection(out);
        EXPECT_EQ(got != nullptr, c.some) << c.what;
        if (got) {
            EXPECT_EQ(*got, c.direction) << c.what;
        }
    }
}

TEST_F(FreeCameraInput, StickDirectionsLieOnTheGround)
{
    D3D_SetCamera(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0)); // view yaw 0
    EXPECT_EQ(StickToWorld(1000, 0), D3DXVECTOR3(1, 0, 0));
    EXPECT_EQ(StickToWorld(0, 1000), D3DXVECTOR3(0, 0, 0)); // a level camera has no depth
    EXPECT_EQ(StickToWorld(0, 0), D3DXVECTOR3(0, 0, 0));
    field_setting().camera[raw_camera_t::pitch] = std::numbers::pi_v<float> / 4;
    const D3DXVECTOR3 away = StickToWorld(0, -1000);
    EXPECT_NEAR(away.z, 1, 1e-6f);
    EXPECT_EQ(away.y, 0);
}

TEST_F(FreeCameraInput, TheMouseIsIdleWithoutButtonsOrWheel)
{
    EXPECT_TRUE(IsMouseIdle());
    input->mouse.rgbButtons[7] = 0x80;
    EXPECT_FALSE(IsMouseIdle());
    input->mouse.rgbButtons[7] = 0;
    input->mouse.lZ = -120;
    EXPECT_FALSE(IsMouseIdle());
    input->devices = DEVICE_KEYBOARD;
    EXPECT_TRUE(IsMouseIdle());
}

TEST_F(FreeCameraInput, AWheelNotchZoomsFiveUnitsOverSeveralUpdates)
{
    field_setting().camera[raw_camera_t::distance] = 20;
    field_drag_state_t state;
    input->mouse.lZ = 120; // away from the user
    const float expected[] = {20 - 5.0f / 3, 20 - 10.0f / 3, 15, 15};
    for (float distance : expected) {
        DragFieldCamera(state, 1.0 / 60);
        EXPECT_NEAR(field_setting().camera[raw_camera_t::distance], distance, 1e-4f);
        poll();
    }
    EXPECT_FALSE(DragFieldCamera(state, 1.0 / 60));
}

TEST_F(FreeCameraInput, RightDragsTurnAndPressesOutsideStartNothing)
{
    field_drag_state_t state;
    platform::dinput::set_pointer_position(100, 100);
    press(1);
    EXPECT_FALSE(DragFieldCamera(state, 1.0 / 60));
    EXPECT_TRUE(state.dragging);
    poll();
    platform::dinput::set_pointer_position(110, 104);
    EXPECT_TRUE(DragFieldCamera(state, 1.0 / 60));
    EXPECT_NEAR(field_setting().camera[raw_camera_t::yaw], 2.5f * turn_degree, 1e-6f);
    EXPECT_NEAR(field_setting().camera[raw_camera_t::pitch], 0.5f * turn_degree, 1e-6f);
    // Letting go ends the drag; a press outside the client area starts none.
    poll();
    input->mouse.rgbButtons[1] = 0;
    DragFieldCamera(state, 1.0 / 60);
    EXPECT_FALSE(state.dragging);
    poll();
    platform::dinput::set_pointer_position(700, 100);
    press(1);
    DragFieldCamera(state, 1.0 / 60);
    EXPECT_FALSE(state.dragging);
}

TEST_F(FreeCameraInput, KeysTurnTiltAndZoomWithoutLimits)
{
    field_setting().camera[raw_camera_t::pitch] = 1.5f;
    input->keys[DIK_UP] = 0x80;
    input->keys[DIK_LEFT] = 0x80;
    input->keys[DIK_NEXT] = 0x80;
    EXPECT_FALSE(KeyFieldCamera(1.0, false, false));
    EXPECT_TRUE(KeyFieldCamera(1.0, true, false));
    EXPECT_NEAR(field_setting().camera[raw_camera_t::pitch], 1.5f + 0.4363323f, 1e-6f); // past a right angle
    EXPECT_NEAR(field_setting().camera[raw_camera_t::yaw], std::numbers::pi_v<float> / 2, 1e-6f);
    EXPECT_TRUE(KeyFieldCamera(0.5, false, true));
    EXPECT_NEAR(field_setting().camera[raw_camera_t::distance], 50, 1e-4f);
}

TEST_F(FreeCameraInput, AFullScreenPointerIsReadInLayoutPixels)
{
    platform::dinput::set_pointer_position(320, 240);
    EXPECT_EQ(PointerPosition(), std::make_pair(320, 240));
    D3D_GetApp()->present_params.Windowed = FALSE;
    EXPECT_EQ(PointerPosition(), std::make_pair(640, 360));
}

} // namespace
} // namespace orvane::test
