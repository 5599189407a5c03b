#include "core/core.h"
#include "core/cursor_keeper.h"
#include "core/input_info.h"
#include "core/view_rect.h"
#include "fake_ports.h"
#include "platform/dinput/input_devices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvane;
using core::CSRTYPE;
using core::cursor_keeper_t;

namespace {

std::vector<int> requests;

class CursorKeeper : public testing::Test {
protected:
    void SetUp() override
    {
        platform::dinput::reset_input_devices();
        core::view_rect() = {0, 0, 640, 480};
        requests.clear();
        core::set_cursor_request_handler([](std::int32_t mode) { requests.push_back(mode); });
    }
    void TearDown() override
    {
        core::set_cursor_request_handler(nullptr);
        core::view_rect() = {};
        platform::dinput::reset_input_devices();
    }

    void move_mouse(int x, int y) { platform::dinput::set_pointer_position(x, y); }

    inputter::state_t state(bool advancing = true)
    {
        inputter::state_t s;
        s.on_top = true;
        s.advancing = advancing;
        return s;
    }

    test::fake_input_port input;
    test::fake_shell_port shell;
    cursor_keeper_t keeper;
};

TEST_F(CursorKeeper, WithoutACoreThePositionComesFromTheWindow)
{
    move_mouse(100, 200);
    auto p = keeper.cursor_position();
    EXPECT_EQ(p.x, 100.5f);
    EXPECT_EQ(p.y, 200.5f);
    EXPECT_TRUE(p.inside);
    move_mouse(640, 10);
    EXPECT_FALSE(keeper.cursor_position().inside);
    move_mouse(-1, 10);
    EXPECT_FALSE(keeper.cursor_position().inside);
}

TEST_F(CursorKeeper, TheFrontCoreAnswersThroughItsCursorRecord)
{
    auto back = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    auto front = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    keeper.register_core(back);
    keeper.register_core(front);
    front->input_info = std::make_shared<input_info::input_inf_t>();
    front->input_info->cursor.value = {{7.5f, 8.5f}, true};
    front->input_info->cursor.done = front->input_info->cursor.wanted; // nothing to refresh
    EXPECT_EQ(keeper.cursor_position().x, 7.5f);

    EXPECT_TRUE(keeper.bring_to_top(*back));
    move_mouse(30, 40);
    EXPECT_EQ(keeper.cursor_position().x, 30.5f) << "a core without input values: the window";
    back.reset(); // an expired core on top is dropped on the way
    EXPECT_EQ(keeper.cursor_position().x, 7.5f);
    EXPECT_EQ(keeper.cores.size(), 1u);

    auto stranger = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    EXPECT_FALSE(keeper.bring_to_top(*stranger));
    EXPECT_EQ(keeper.cores.size(), 1u);
}

TEST_F(CursorKeeper, AHiddenRequestHidesUntilTheMouseReallyMoves)
{
    move_mouse(100, 100);
    keeper.update(state());
    EXPECT_EQ(requests, (std::vector<int>{1})) << "no record: the arrow";
    EXPECT_TRUE(keeper.shown);

    requests.clear();
    auto request = keeper.push_cursor_type(CSRTYPE(0));
    keeper.update(state());
    EXPECT_EQ(requests, (std::vector<int>{4, 0})) << "visible before: rebuild, then hide";
    EXPECT_FALSE(keeper.shown);

    requests.clear();
    request.reset(); // released at (100, 100)
    keeper.update(state());
    EXPECT_EQ(requests, (std::vector<int>{0}));
    EXPECT_EQ(keeper.record->rest_position.x, 100.5f);

    const struct {
        int x, y;
        int mode;
    } moves[] = {
        {103, 100, 0}, // 3 pixels: still hidden
        {98, 102, 0},
        {700, 100, 0}, // outside the view: hidden as well
        {104, 100, 1}, // 4 pixels inside the view: shown, rest forgotten
    };
    for (const auto& m : moves) {
        requests.clear();
        move_mouse(m.x, m.y);
        keeper.update(state());
        EXPECT_EQ(requests.back(), m.mode) << m.x << "," << m.y;
    }
    EXPECT_TRUE(std::isnan(keeper.record->rest_position.x));
    requests.clear();
    keeper.update(state());
    EXPECT_EQ(keeper.record, nullptr) << "no request and no rest position: the record goes";
    EXPECT_EQ(requests, (std::vector<int>{1}));
}

TEST_F(CursorKeeper, TheNewestLiveRequestDecides)
{
    auto older = keeper.push_cursor_type(CSRTYPE(2));
    auto newer = keeper.push_cursor_type(CSRTYPE(3));
    keeper.update(state());
    EXPECT_EQ(keeper.mode, 3);
    newer.reset();
    keeper.update(state());
    EXPECT_EQ(keeper.mode, 2);
    EXPECT_EQ(keeper.record->requests.size(), 1u) << "the expired request was released";
    EXPECT_TRUE(keeper.shown);
}

TEST_F(CursorKeeper, ANonAdvancingFrontCoreAsksForTheArrowOnceAndKeepsTheRestPosition)
{
    keeper.refresh(); // a record resting where the mouse is
    move_mouse(50, 60);
    keeper.update(state(false));
    keeper.update(state(false));
    EXPECT_EQ(requests, (std::vector<int>{1}));
    EXPECT_EQ(keeper.record->rest_position.x, 50.5f);
    EXPECT_FALSE(keeper.shown);

    requests.clear();
    inputter::state_t behind = state();
    behind.on_top = false;
    keeper.update(behind);
    EXPECT_TRUE(requests.empty()) << "only the core on top decides";
}

TEST_F(CursorKeeper, RegisteringACoreRefreshesTheRestPosition)
{
    auto core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    move_mouse(10, 20);
    keeper.register_core(core);
    keeper.register_core(core);
    EXPECT_EQ(keeper.cores.size(), 1u);
    ASSERT_NE(keeper.record, nullptr);
    EXPECT_EQ(keeper.record->rest_position.y, 20.5f);
}

} // namespace

namespace {

TEST_F(CursorKeeper, TakingTheMouseBackEndsTheHideOnceNoRequestIsLeft)
{
    keeper.refresh(); // the keyboard took over
    ASSERT_TRUE(keeper.record);
    EXPECT_FALSE(keeper.shown);
    auto request = keeper.push_cursor_type(CSRTYPE(2));
    keeper.shown = false;
    keeper.take_back();
    EXPECT_TRUE(keeper.record);
    EXPECT_FALSE(keeper.shown);
    request.reset();
    keeper.take_back();
    EXPECT_FALSE(keeper.record);
    EXPECT_TRUE(keeper.shown);
}

} // namespace
