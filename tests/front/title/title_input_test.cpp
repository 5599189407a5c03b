// The title's pads turned into window messages, for a pad of either kind.
#include "front/title/title_input.h"

#include "core/ports.h"
#include "device/input/di_application.h"
#include "platform/win/messages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace orvane;

namespace {

// The key messages posted to the main window, by their key.
class key_recorder_t : public core::shell_port_t {
public:
    key_recorder_t() { core::install_shell_port(this); }
    ~key_recorder_t() override { core::install_shell_port(nullptr); }
    void post_main_window_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t) override
    {
        if (message == WM_KEYDOWN)
            keys.push_back(wparam);
    }
    std::vector<std::uintptr_t> keys;
};

class TitleInput : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        di = DIApplication::current();
        di->padMax = 1000;
    }
    void TearDown() override { DIApplication::Release(); }

    // A pad set up as the XInput user it is when the game chose one (plugged in or not).
    void use_xinput_pad()
    {
        di->xinput = std::make_unique<XInputPad>();
        di->devices |= DEVICE_PAD;
    }

    // One frame after a frame with nothing held: the messages it posts.
    std::vector<std::uintptr_t> frame(int button, int stick_y)
    {
        key_recorder_t recorder;
        front::title_input_t input;
        input.locked = false;
        di->prevPadState = {};
        di->padState = {};
        if (button >= 0)
            di->padState.joy.rgbButtons[button] = 0x80;
        di->padState.stickY = stick_y;
        front::title_pad_to_messages(input, 1.0 / 60);
        return recorder.keys;
    }

    DIApplication* di = nullptr;
};

TEST_F(TitleInput, AnXInputPadsButtonsAndDirectionsReachTheTitle)
{
    use_xinput_pad();
    const struct {
        int button, stick_y;
        std::uintptr_t key;
    } cases[] = {
        {0, 0, VK_RETURN}, {3, 0, VK_RETURN}, {1, 0, VK_ESCAPE}, {2, 0, VK_ESCAPE},
        {4, 0, VK_PRIOR},  {7, 0, VK_NEXT},   {-1, -1000, VK_UP}, {-1, 900, VK_DOWN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame(c.button, c.stick_y), std::vector<std::uintptr_t>{c.key}) << c.button << " " << c.stick_y;
    EXPECT_TRUE(frame(-1, 899).empty()) << "inside the threshold";
}

TEST_F(TitleInput, WithoutAPadItsStateIsNotRead)
{
    EXPECT_TRUE(frame(0, 0).empty());
    EXPECT_TRUE(frame(-1, -1000).empty());
}

} // namespace
