#include "core/core.h"
#include "core/cursor_keeper.h"
#include "core/input_info.h"
#include "device/input/core_input_port.h"
#include "input_fixture.h"

#include <vector>

using namespace orvane;
namespace dinput = orvane::platform::dinput;

namespace {

struct recording_node : inputter::node_t {
    explicit recording_node(std::vector<std::pair<int, int>>* log, int id) : log(log), id(id) {}
    void on_input(const inputter::state_t& state) override
    {
        const auto& info = *state.input_info;
        log->push_back({id, info.combined.dir8});
        EXPECT_EQ(state.receiver.lock().get(), this);
    }
    std::vector<std::pair<int, int>>* log;
    int id;
};

double fixed_now = 0;

class CoreInput : public test::input_devices_fixture {
protected:
    void SetUp() override
    {
        input_devices_fixture::SetUp();
        port = &input::install_core_input_port();
        port->clock = [] { return fixed_now; };
        fixed_now = 0;
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        token = std::make_shared<int>(1);
        core->life_tokens.tokens.push_back(token);
    }
    void TearDown() override
    {
        core.reset();
        core::cursor_keeper() = core::cursor_keeper_t{};
        port->clock = nullptr;
        input::uninstall_core_input_port();
        input_devices_fixture::TearDown();
    }
    // A timed frame: the shell polls, then the core runs.
    void frame(double elapsed)
    {
        fixed_now += elapsed;
        di->inputClock += elapsed;
        DIApplication::Poll();
        core->advance_frame(nullptr, false, elapsed);
    }

    input::core_input_port_t* port = nullptr;
    std::shared_ptr<core::core_t> core;
    std::shared_ptr<int> token;
};

TEST_F(CoreInput, InputNodesReceiveTheDerivedStateInTheOrderOfAdding)
{
    std::vector<std::pair<int, int>> log;
    auto first = std::make_shared<recording_node>(&log, 1);
    auto second = std::make_shared<recording_node>(&log, 2);
    core->inputters.add(second);
    core->inputters.add(first);
    ASSERT_NE(core->input_info, nullptr);

    frame(0.01); // the first frame of a new state maker runs with zero time
    log.clear();
    key(SDL_SCANCODE_RIGHT, true);
    frame(0.016);
    EXPECT_EQ(log, (std::vector<std::pair<int, int>>{{2, 2}, {1, 2}}));
    EXPECT_EQ(core->input_info->key_dir.repeat, 2);
    frame(0.016);
    EXPECT_EQ(core->input_info->key_dir.repeat, -1);
}

TEST_F(CoreInput, AGameControllerDrivesTheStickDirection)
{
    dinput::attach_pad(3, {"Pad", {}, {}, 6, 15, 0, true});
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    frame(0.01);
    dinput::pad_state state;
    state.gamepad.sThumbLY = 32767; // up
    state.gamepad.bRightTrigger = 200;
    dinput::set_pad_state(3, state);
    frame(0.016);
    EXPECT_EQ(core->input_info->stick_dir.dir8, 0);
    EXPECT_EQ(core->input_info->combined.source, 2);
    EXPECT_EQ(core->input_info->trigger_state, 2);
    EXPECT_EQ(input::pad_input_state(), 2);
    EXPECT_TRUE(port->pad_button_down(-1) == false);
}

TEST_F(CoreInput, WheelStepsFollowTheMouseAndTheSetting)
{
    frame(0.01);
    raw_mouse(0, 0, RI_MOUSE_WHEEL, 120);
    frame(0.016);
    EXPECT_EQ(core->input_info->wheel_steps, 1);
    port->wheel_enable = false;
    raw_mouse(0, 0, RI_MOUSE_WHEEL, 120);
    frame(0.016);
    EXPECT_EQ(core->input_info->wheel_steps, 1);
    port->wheel_enable = true;
}

TEST_F(CoreInput, ThePortAnswersKeysPadButtonsAndPolls)
{
    key(SDL_SCANCODE_LCTRL, true);
    const auto before = port->poll_count();
    port->poll();
    EXPECT_EQ(port->poll_count(), before + 1);
    EXPECT_TRUE(port->key_down(29));
    EXPECT_FALSE(port->key_was_down(29)) << "up in the poll before";
    EXPECT_FALSE(port->key_down(157));
    key(SDL_SCANCODE_LCTRL, false);
    port->poll();
    EXPECT_FALSE(port->key_down(29));
    EXPECT_TRUE(port->key_was_down(29));

    dinput::attach_pad(4, {"Stick", {}, {}, 2, 12, 0, false});
    ASSERT_EQ(DIApplication::SetPadDevice(window, nullptr, 0xFFFFFFFF), DI_OK);
    dinput::pad_state state;
    state.buttons[9] = true;
    dinput::set_pad_state(4, state);
    port->poll();
    EXPECT_TRUE(port->pad_button_down(9));
    EXPECT_TRUE(port->pad_button_pressed(9));
    port->poll();
    EXPECT_FALSE(port->pad_button_pressed(9)) << "held, not newly pressed";
    EXPECT_TRUE(port->pad_button_was_down(9));
    EXPECT_FALSE(port->pad_button_was_down(128));
    EXPECT_FALSE(port->mouse_button_down(8));
    EXPECT_EQ(input::pad_input_state(), 0) << "no XInput pad";
}

TEST_F(CoreInput, CoresRegisterWithTheCursorKeeper)
{
    EXPECT_EQ(core::cursor_keeper().cores.size(), 1u);
    EXPECT_EQ(core::cursor_keeper().cores.back().lock(), core);
}

} // namespace
