#include "ui/menu2/balloon.h"
#include "ui/menu2/grid_menu.h"
#include "ui/widget/list_menu.h"

#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

namespace orvane::menu2 {
namespace {

using menu_pixels_test = test::widget_gl_test;

int brightness(D3DCOLOR c) { return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)); }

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
    list.set_row_text("TITLE", 0xFFFFFF00);
    list.add_labeled_row("MMMM", "99", any::CAny(std::int64_t(1)), 0xFFFFFFFF, 0);
    list.add_labeled_row("WWWW", "77", any::CAny(std::int64_t(2)), 0xFFFFFFFF, 0);
    list.show();
    list.grid().Advance(0);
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

} // namespace
} // namespace orvane::menu2
