// The title process's mouse and key handling: a click chooses only when pressed and released on
// one item, right clicks need a right id, the input lock, and the keyboard targets with the page
// keys.
#include "front/title/title_process.h"

#include "front/title/title_item_maker.h"

#include "adv/layers/scenario_layers.h"
#include "front/title/title_state.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "script/script_variables.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

std::vector<UINT> drain_posted()
{
    std::vector<UINT> posted;
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        posted.push_back(message.message);
    return posted;
}

class TitleProcess : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        window = platform::win::early_window();
        drain_posted();
        front::InitTitleData();
        state().items.push_back(title_item(0, 5));
        state().items.push_back(title_item(200, 6, 60));
        state().items.push_back(title_item(400, -1));
        front::exec_title();
        process().input.locked = false;
        script::SetScriptVar("Result", -99);
    }
    void TearDown() override
    {
        front::release_title_process();
        // The title's captures are scenario layers: they go before the device's planes do.
        adv::RemoveLayers(nullptr);
        drain_posted();
    }

    static front::title_state_t& state() { return *front::title_state(); }
    static front::CTitleProcess& process() { return *front::title_process(); }
    int send(UINT message, int x, WPARAM wparam = 0)
    {
        platform::dinput::set_pointer_position(x, 120);
        return process().OnMessage(window, message, wparam, 0);
    }

    HWND window = nullptr;
};

TEST_F(TitleProcess, AClickChoosesOnlyWhenPressedAndReleasedOnTheSameItem)
{
    send(WM_LBUTTONDOWN, 50);
    EXPECT_EQ(state().pressed, 0);
    send(WM_LBUTTONUP, 250);
    EXPECT_EQ(state().chosen, -1);
    EXPECT_EQ(state().hovered, 1);
    EXPECT_EQ(script::GetScriptVar("Result"), -99);

    send(WM_LBUTTONDOWN, 250);
    send(WM_LBUTTONDOWN, 50); // a held button's second press counts for nothing
    send(WM_LBUTTONUP, 250);
    EXPECT_EQ(state().chosen, 1);
    EXPECT_EQ(state().clicked, 1);
    EXPECT_EQ(state().pressed, -1);
    EXPECT_EQ(script::GetScriptVar("Result"), 6);

    // An item without a result id is no click.
    state().chosen = -1;
    send(WM_LBUTTONDOWN, 450);
    send(WM_LBUTTONUP, 450);
    EXPECT_EQ(state().chosen, -1);
}

TEST_F(TitleProcess, ARightClickNeedsARightResultId)
{
    send(WM_RBUTTONDOWN, 50);
    send(WM_RBUTTONUP, 50);
    EXPECT_EQ(state().chosen, -1);
    EXPECT_EQ(script::GetScriptVar("Result"), -99);
    send(WM_RBUTTONDOWN, 250);
    EXPECT_EQ(state().chosen, 1);
    EXPECT_EQ(script::GetScriptVar("Result"), 60);
}

TEST_F(TitleProcess, TheInputLockIgnoresButtonsAndKeys)
{
    front::build_title_cursor_targets();
    process().input.locked = true;
    send(WM_LBUTTONDOWN, 50);
    send(WM_LBUTTONUP, 50);
    send(WM_RBUTTONDOWN, 250);
    EXPECT_EQ(state().chosen, -1);
    EXPECT_EQ(send(WM_KEYDOWN, 50, VK_RIGHT), 1);
    EXPECT_TRUE(drain_posted().empty());
}

TEST_F(TitleProcess, KeyboardTargetsAreTheClickableItemsWithThePageKeys)
{
    state().items.push_back(title_item(600, 1001));
    ASSERT_TRUE(front::build_title_cursor_targets());
    const auto& targets = state().cursor.targets;
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].key_id, 0);
    EXPECT_EQ(targets[2].key_id, int(VK_PRIOR));
    EXPECT_EQ(targets[0].neighbours[front::cursor_right], 1);

    // PageUp moves onto the page-back item and clicks it.
    EXPECT_EQ(send(WM_KEYDOWN, 50, VK_PRIOR), 0);
    EXPECT_EQ(drain_posted(), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    // The applications key is the cancel key.
    send(WM_KEYDOWN, 50, VK_APPS);
    EXPECT_EQ(drain_posted(), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}));

    state().items.clear();
    state().items.push_back(title_item(0, -1));
    EXPECT_FALSE(front::build_title_cursor_targets());
}

} // namespace
} // namespace orvane::test
