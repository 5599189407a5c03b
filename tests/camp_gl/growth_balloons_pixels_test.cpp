// The youriki and youkon balloons of the sample's cave rat, drawn by the GL backend at three screen
// sizes: balloons made after the window changed from 1280 x 720 are drawn at their layout points
// under the new scale and letterbox offset, and match their goldens.
#include "camp/viewers/growth_balloons.h"
#include "core/view_rect.h"
#include "data/party/valets.h"
#include "e2e/golden_check.h"
#include "ui/menu2/balloon.h"

#include "panel_fixture.h"
#include "sample_tables.h"
#include "screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::camp::test {
namespace growth_balloon_pixels {

constexpr std::int32_t cave_rat = 110;

struct screen_t {
    UINT width, height;
    const char* golden;
};

class GrowthBalloonPixels : public orvane::test::widget_gl_test, public testing::WithParamInterface<screen_t> {
protected:
    GrowthBalloonPixels()
    {
        screen_width = GetParam().width;
        screen_height = GetParam().height;
    }
    void SetUp() override
    {
        widget_gl_test::SetUp();
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        sample = std::make_unique<sample_tables_t>();
        data::valet_record_t& rat = *data::get_or_add_valet(cave_rat);
        rat.youkon = {0, 3, 1, 0};
        data::set_id_value(data::id_map_t::youriki, cave_rat, 18);
        data::set_id_value(data::id_map_t::youriki_ranks, cave_rat, 1);
    }
    void TearDown() override
    {
        sample.reset();
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        widget_gl_test::TearDown();
    }

    // The centre of the balloon's outer box where it is drawn.
    static std::pair<float, float> centre_of(const std::shared_ptr<void>& balloon)
    {
        const menu2::frect_t outer = static_cast<menu2::CBalloon*>(balloon.get())->ScreenRect();
        return {(outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2};
    }

    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
    std::unique_ptr<sample_tables_t> sample;
};

TEST_P(GrowthBalloonPixels, BalloonsMadeAfterAResizeSitAtTheirLayoutPointsAndMatchTheirGoldens)
{
    // First shown on the start-up screen...
    core::apply_letterbox(1280, 720);
    ASSERT_NE(show_youriki_balloon(cave_rat, 0), nullptr);
    ASSERT_NE(show_youkon_balloon(cave_rat, 4, nullptr, 0), nullptr);
    // ...then the window takes its new size.
    core::apply_letterbox(int(screen_width), int(screen_height));
    const double s = core::view_scale();
    const core::view_rect_t view = core::view_rect();
    const std::int32_t pending[4] = {0, 0, 1, 0};
    const auto youriki = show_youriki_balloon(cave_rat, 1);
    const auto youkon = show_youkon_balloon(cave_rat, 2, pending, 1);
    ASSERT_NE(youriki, nullptr);
    ASSERT_NE(youkon, nullptr);
    EXPECT_EQ(menu2::CBalloon::Count(), 2u);
    const auto [youriki_x, youriki_y] = centre_of(youriki);
    EXPECT_NEAR(youriki_x, std::round(s * 192 + view.left), 1.0);
    EXPECT_NEAR(youriki_y, std::round(s * 432 + view.top), 1.0);
    const auto [youkon_x, youkon_y] = centre_of(youkon);
    EXPECT_NEAR(youkon_x, std::round(s * 192 + view.left), 1.0);
    EXPECT_NEAR(youkon_y, std::round(s * 396 + view.top), 1.0);

    // One at a time, as the menus show them.
    const auto capture_alone = [&](const std::shared_ptr<void>& shown, const std::shared_ptr<void>& hidden,
                                   const std::string& golden) {
        static_cast<menu2::CBalloon*>(shown.get())->state &= ~menu2::CBalloon::state_hidden;
        static_cast<menu2::CBalloon*>(hidden.get())->state |= menu2::CBalloon::state_hidden;
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), S_OK);
        menu2::CBalloon::DrawAll();
        capture();
        e2e::expect_matches_golden(orvane::test::screenshot_of(frame, int(screen_width), int(screen_height)),
                                   golden.c_str());
    };
    capture_alone(youriki, youkon, std::string("camp_youriki_balloon_") + GetParam().golden);
    capture_alone(youkon, youriki, std::string("camp_youkon_balloon_") + GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(Screens, GrowthBalloonPixels,
                         testing::Values(screen_t{1280, 720, "1280x720"}, screen_t{640, 360, "640x360"},
                                         screen_t{1440, 1080, "1440x1080"}),
                         [](const testing::TestParamInfo<screen_t>& info) { return std::string(info.param.golden); });

} // namespace growth_balloon_pixels
} // namespace orvane::camp::test
