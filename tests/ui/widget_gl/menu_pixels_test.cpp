#include "core/view_rect.h"
#include "device/d3d/draw/graphic_context.h"
#include "ui/menu2/balloon.h"
#include "ui/menu2/grid_menu.h"
#include "ui/widget/list_menu.h"

#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

namespace orvane::menu2 {
namespace {

using menu_pixels_test = test::widget_gl_test;

int brightness(D3DCOLOR c) { return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)); }

// A yellow title over two white rows, each a label and a right-hand cell, shown.
void show_title_and_two_rows(widget::menu::menu_t& list)
{
    list.set_row_text("TITLE", 0xFFFFFF00);
    list.add_labeled_row("MMMM", "99", any::CAny(std::int64_t(1)), 0xFFFFFFFF, 0);
    list.add_labeled_row("WWWW", "77", any::CAny(std::int64_t(2)), 0xFFFFFFFF, 0);
    list.show();
    list.grid().Advance(0);
}

TEST_F(menu_pixels_test, a_grid_menu_draws_its_frame_cursor_items_and_scroll_bar)
{
    CMenu2 menu;
    menu.SetPosition(100, 100);
    menu.SetSize(200, 5 * 24 + 16);
    menu.SetCellSize(184, 24);
    menu.SetFrameAppearance(std::make_shared<CStandardFrameAppearance>());
    auto cursor = std::make_shared<CStandardCursorAppearance>();
    cursor->plain = true;
    menu.SetCursorAppearance(cursor);
    for (int i = 0; i < 10; ++i)
        menu.Append(make_item_data_plain(0, "MMMM"));
    menu.SetCursor(0, 1);
    menu.Draw();
    capture();

    EXPECT_TRUE(test::near_colour(px(100, 100), 0xFFC8D0E8));
    // The fill of the frame, the cursor over row 1, and text in row 2.
    const int fill = brightness(px(250, 220));
    EXPECT_GT(brightness(px(250, 108 + 24 + 2)), fill + 100);
    EXPECT_TRUE(any_pixel(108, 108 + 48, 160, 108 + 72, [](D3DCOLOR c) { return brightness(c) > 600; }));
    // The scroll bar: the thumb over the first half of the track, the track dimmer below.
    const int thumb = brightness(px(290, 112)), track = brightness(px(290, 220));
    EXPECT_GT(thumb, 600);
    EXPECT_GT(track, fill + 50);
    EXPECT_LT(track, thumb);
    EXPECT_EQ(brightness(px(280, 220)), fill);
}

TEST_F(menu_pixels_test, a_tooltip_draws_its_text_in_a_balloon_unless_hidden)
{
    CBalloon* tip = CBalloon::CreateText(200, 200, "Tip");
    ASSERT_NE(tip, nullptr);
    const frect_t outer = tip->Outer();
    tip->state |= CBalloon::state_hidden;
    CBalloon::DrawAll();
    EXPECT_FALSE(tip->DrawnThisFrame());
    capture();
    EXPECT_EQ(px(static_cast<int>(outer.left) + 1, static_cast<int>(outer.top) + 1), 0xFF000000u);

    tip->state &= ~CBalloon::state_hidden;
    CBalloon::DrawAll();
    EXPECT_TRUE(tip->DrawnThisFrame());
    capture();
    EXPECT_TRUE(test::near_colour(px(static_cast<int>(outer.left) + 1, static_cast<int>(outer.top) + 1), 0xFF606070));
    // Dark text on the light balloon.
    const point_t inner = tip->InnerOrigin();
    EXPECT_TRUE(brightness(px(static_cast<int>(outer.left) + 4, static_cast<int>(outer.top) + 4)) > 600);
    EXPECT_TRUE(any_pixel(static_cast<int>(inner.x), static_cast<int>(inner.y), static_cast<int>(outer.right) - 8,
                          static_cast<int>(outer.bottom) - 8, [](D3DCOLOR c) { return brightness(c) < 200; }));
    CBalloon::ClearDrawnMarks();
    EXPECT_FALSE(tip->DrawnThisFrame());
    CBalloon::Destroy(tip);
}

TEST_F(menu_pixels_test, a_list_draws_its_frame_title_rows_and_cursor_centred_on_the_layout)
{
    widget::menu::menu_t list(20, widget::menu::unset, widget::menu::unset, -1, 400.0f, 1, 0u);
    show_title_and_two_rows(list);
    graphic::context_t context;
    list.draw(context);
    capture();
    const frect_t outer = list.outer_rect();
    ASSERT_FLOAT_EQ(outer.left, 440);
    EXPECT_TRUE(test::near_colour(px(440, static_cast<int>(outer.top)), 0xFFC8D0E8));
    const int title_top = static_cast<int>(outer.top) + 12, row_top = title_top + 24;
    const auto yellow = [](D3DCOLOR c) { return ((c >> 16) & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x60; };
    EXPECT_TRUE(any_pixel(458, title_top, 560, title_top + 24, yellow));
    // The right-hand cells end near the right margin; nothing is drawn in the gap between.
    EXPECT_TRUE(any_pixel(800, row_top, 822, row_top + 48, [](D3DCOLOR c) { return brightness(c) > 600; }));
    EXPECT_FALSE(any_pixel(600, row_top + 24, 700, row_top + 48, [](D3DCOLOR c) { return brightness(c) > 600; }));
}

// A list on a screen half the layout's size: the frame, the cells and the text all shrink by half,
// so the title stays in its band above the first row and the rows in theirs.
class half_size_list_test : public test::widget_gl_test {
protected:
    half_size_list_test()
    {
        screen_width = 640;
        screen_height = 360;
    }
    void SetUp() override
    {
        test::widget_gl_test::SetUp();
        saved_rect = core::view_rect();
        core::view_rect() = {0, 0, 640, 360};
    }
    void TearDown() override
    {
        core::view_rect() = saved_rect;
        test::widget_gl_test::TearDown();
    }
    core::view_rect_t saved_rect;
};

TEST_F(half_size_list_test, a_list_draws_its_title_and_rows_at_the_screens_scale)
{
    widget::menu::menu_t list(20, widget::menu::unset, widget::menu::unset, -1, 400.0f, 1, 0u);
    show_title_and_two_rows(list);
    graphic::context_t context = graphic::make_root_context();
    list.draw(context);
    capture();
    // The layout's bands (title 12 below the frame's top, rows of 24) at half their size.
    const frect_t outer = list.outer_rect();
    const int title_top = static_cast<int>(outer.top + 12) / 2, row_top = title_top + 12, rows_end = row_top + 24;
    const auto yellow = [](D3DCOLOR c) { return ((c >> 16) & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x60; };
    const auto white = [](D3DCOLOR c) { return brightness(c) > 600; };
    // Inside the frame's border.
    const int left = static_cast<int>(outer.left) / 2 + 4, right = static_cast<int>(outer.right) / 2 - 4;
    const int inner_bottom = static_cast<int>(outer.bottom) / 2 - 4;
    EXPECT_TRUE(any_pixel(left, title_top, right, row_top, yellow));
    EXPECT_FALSE(any_pixel(left, row_top, right, inner_bottom, yellow)) << "the title reaches into the rows";
    EXPECT_TRUE(any_pixel(left, row_top, right, row_top + 12, white));
    EXPECT_TRUE(any_pixel(left, row_top + 12, right, rows_end, white));
    EXPECT_FALSE(any_pixel(left, rows_end, right, inner_bottom, white)) << "the rows reach below their cells";
    // The right-hand cells end inside the frame's margin.
    EXPECT_TRUE(any_pixel(right - 20, row_top, right - 4, rows_end, white));
    EXPECT_FALSE(any_pixel(right - 4, row_top, right, rows_end, white));
}

} // namespace
} // namespace orvane::menu2
