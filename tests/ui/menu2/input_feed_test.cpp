#include "device/input/di_application.h"
#include "ui/menu2/frame_steps.h"
#include "ui/menu2/grid_menu.h"
#include "ui/menu2/input_feed.h"

#include <gtest/gtest.h>

namespace orvane::menu2 {
namespace {

class input_feed_test : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
    }
    void TearDown() override { DIApplication::Release(); }

    DIApplication* input = nullptr;
};

TEST_F(input_feed_test, keys_pad_and_wheel_become_commands)
{
    input->keyRepeat[208] = -0.5; // down, newly pressed
    input->keyRepeat[1] = -0.5;   // escape
    input->prevKeys[1] = 0x80;    // held: a repeat
    input->keyRepeat[200] = 0.5;  // up, held without a repeat now
    input->padDirectionRepeat[1] = -0.2;
    input->padButtonRepeat[0] = -0.2;
    input->mouse.lZ = -120;
    const std::vector<widget_input_t> expected = {{input_down, false},
                                                  {input_cancel, true},
                                                  {input_right, false},
                                                  {input_decide, false},
                                                  {input_wheel_down, false}};
    EXPECT_EQ(read_widget_inputs(*input), expected);
}

TEST_F(input_feed_test, commands_go_to_the_front_most_grid)
{
    CMenu2 back, front;
    for (CMenu2* menu : {&back, &front})
        for (int i = 0; i < 3; ++i)
            menu->Append(make_item_data_plain(0, "row"));
    input->keyRepeat[208] = -0.5;
    feed_widget_input(*input);
    EXPECT_EQ(front.GetCursor().row, 1);
    EXPECT_EQ(back.GetCursor().row, 0);
    front.SetEnabled(false);
    feed_widget_input(*input);
    EXPECT_EQ(back.GetCursor().row, 1);
}

TEST_F(input_feed_test, the_frame_step_feeds_input_advances_and_moves_the_draw_serial_on)
{
    CMenu2 menu;
    for (int i = 0; i < 3; ++i)
        menu.Append(make_item_data_plain(0, "row"));
    double advanced = 0;
    menu.on_update = [&](CMenu2&, double elapsed) { advanced += elapsed; };
    input->keyRepeat[208] = -0.5;
    advance_toolkit(0.25);
    EXPECT_EQ(menu.GetCursor().row, 1);
    EXPECT_DOUBLE_EQ(advanced, 0.25);
    const std::uint32_t serial = CWidgets::GetInstance().DrawSerial();
    draw_toolkit();
    EXPECT_EQ(CWidgets::GetInstance().PreviousDrawSerial(), serial);
}

} // namespace
} // namespace orvane::menu2
