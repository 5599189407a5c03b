// The companion status balloon of the sample's cave rat, with its youriki rank, youkon and a
// pending youkon step, drawn from the sample game's own tables and texts by the GL backend and
// checked against its golden.
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/valet_status.h"
#include "core/view_rect.h"
#include "data/valets.h"
#include "e2e/golden_check.h"

#include "camp_draws.h"
#include "panel_fixture.h"
#include "sample_tables.h"
#include "screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace valet_status_pixels {

constexpr std::int32_t cave_rat = 110;

class ValetStatusPixels : public orvane::test::widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::apply_letterbox(int(screen_width), int(screen_height));
        sample = std::make_unique<sample_tables_t>();
        ASSERT_EQ(open_camp_process(std::make_shared<panel_io_t>(), std::make_shared<fake_facility_t>()), 1);
    }
    void TearDown() override
    {
        if (camp_holder().body)
            camp_holder().body->Release();
        sample.reset();
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        widget_gl_test::TearDown();
    }

    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
    std::unique_ptr<sample_tables_t> sample;
};

TEST_F(ValetStatusPixels, TheCaveRatsStatusWithAPendingYoukonStepMatchesItsGolden)
{
    data::valet_record_t& rat = *data::get_or_add_valet(cave_rat);
    rat.level = {12, 14, 0};
    rat.youkon = {0, 2, 1, 0};
    data::set_id_value(data::id_map_t::youriki, cave_rat, 18);
    data::set_id_value(data::id_map_t::youriki_ranks, cave_rat, 1);

    const auto viewer = pre_shared::make_pre_shared<balloon_viewer_t>(*running_camp());
    const auto shown = viewer->show();
    const std::int32_t plan[4] = {0, 1, 0, 0};
    const auto status = format_valet_status_with_youkon(*viewer, cave_rat, plan, 1, 1);
    ASSERT_NE(status, nullptr);
    for (int frame = 0; frame < balloon_viewer_t::rebuild_delay + 1; ++frame) {
        advancer::state_t state;
        state.running = true;
        state.dt = 1.0 / 60;
        viewer->advance(state);
    }
    draw_camp(*running_camp());
    capture();
    e2e::expect_matches_golden(orvane::test::screenshot_of(frame, int(screen_width), int(screen_height)),
                               "camp_valet_status");
}

} // namespace valet_status_pixels
} // namespace orvane::camp::test
