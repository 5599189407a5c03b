// The help balloon over a list at 1280 x 720: a heading and a body of several lines, a right-hand
// text, an underline and coloured parts, drawn by the GL backend over the list it explains, in the
// camp and in the dungeon (its border), each against its golden.
#include "camp/viewers/balloon_viewer.h"
#include "core/view_rect.h"
#include "e2e/golden_check.h"
#include "ui/menu2/appearance.h"
#include "ui/menu2/cursor_appearance.h"
#include "ui/menu2/grid_menu.h"

#include "camp_draws.h"
#include "panel_fixture.h"
#include "sample_camp_gl_fixture.h"
#include "screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace {

struct place_t {
    bool in_dungeon;
    const char* golden;
};

class BalloonPixels : public orvane::test::widget_gl_test, public testing::WithParamInterface<place_t> {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::apply_letterbox(int(screen_width), int(screen_height));
        ASSERT_EQ(open_camp_process(std::make_shared<panel_io_t>(), std::make_shared<fake_facility_t>()), 1);
    }
    void TearDown() override
    {
        if (camp_holder().body)
            camp_holder().body->Release();
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        widget_gl_test::TearDown();
    }

    // The list under the balloon: eight rows, the cursor on the third, reaching under the box.
    static void draw_list(menu2::CMenu2& list)
    {
        list.SetPosition(220, 330);
        list.SetSize(420, 8 * 32 + 16);
        list.SetCellSize(404, 32);
        list.SetFrameAppearance(std::make_shared<menu2::CStandardFrameAppearance>());
        list.SetCursorAppearance(std::make_shared<menu2::CStandardCursorAppearance>());
        for (const char* row : {"Herb", "Salve", "Buckler", "Short sword", "Ring", "Lantern", "Rope", "Bread"})
            list.Append(menu2::make_item_data_plain(0, row));
        list.SetCursor(0, 2);
        list.Draw();
    }

    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

TEST_P(BalloonPixels, TheBalloonOverTheListMatchesItsGolden)
{
    const auto viewer = pre_shared::make_pre_shared<balloon_viewer_t>(*running_camp());
    viewer->in_dungeon = GetParam().in_dungeon;
    const auto shown = viewer->show();
    // Laid out as the item contents are: the heading on line 1 with a value on the right and a
    // line under it, the body from line 5, a coloured remark on line 13.
    const auto content = viewer->begin();
    viewer->add_text(content, 1, string_t("Buckler"), false, false, 0);
    viewer->add_right_text(content, 1, string_t("Defence 4"), 89);
    viewer->add_under_line(content, 2, 1.0f, 0, 89);
    viewer->add_text(content, 5, string_t("A small round shield./Light enough to carry all day."), true, false, 0);
    viewer->add_text(content, 13, string_t("[ff3f3f]Guards the bearer[] from one blow in five."), false, true, 2);
    build_balloon(*viewer);

    menu2::CMenu2 list;
    draw_list(list);
    draw_camp(*running_camp());
    capture();
    e2e::expect_matches_golden(orvane::test::screenshot_of(frame, int(screen_width), int(screen_height)),
                               GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(Places, BalloonPixels,
                         testing::Values(place_t{false, "camp_balloon_over_list"},
                                         place_t{true, "camp_balloon_over_list_in_dungeon"}),
                         [](const testing::TestParamInfo<place_t>& info) { return std::string(info.param.golden); });

} // namespace
} // namespace orvane::camp::test
